// A history of 200,000 records of each kind: importing a history file of 200,000 lung tests into
// an empty store, and the app's window opened on the History tab over such a store until its first
// frame is shown, and the History tab's lists read from such a store. Goal: first frame under a
// second (the History tab makes rows only for what shows). Items of the import are the file's
// records; bytes are those of the file.
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <QtQml/QQmlExtensionPlugin>

#include "AppFirstFrame.h"
#include "StoreFolder.h"

#include "Pneumora/App/AppTab.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/App/VentaroDesktopApp.h"
#include "Pneumora/History/LungTestListModel.h"
#include "Pneumora/History/SessionListModel.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/HistoryArchive.h"

Q_IMPORT_QML_PLUGIN(PneumoraPlugin)
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace {

using namespace ventaro;

constexpr int recordCount = 200'000;
constexpr Date now{790'000'000};

// One record of each kind every 100 seconds up to now.
HistoryArchive hugeHistory(bool lungTestsOnly) {
    HistoryArchive archive;
    archive.exported = now;
    for (int i = 0; i < recordCount; ++i) {
        const Date date = now - i * 100.0;
        archive.lungTests.push_back(LungTestRecord(date, 4.5, 95, 120, 7.5, 9.5, 40).backingData());
        if (lungTestsOnly) continue;
        archive.training.push_back(TrainingRecord(date, 1000001 + i % 40, "Box breathing", "intermediate", 600, 0.85,
                                                  72, 14.2, 61.5, 58, DialSetting{"C", "4"})
                                       .backingData());
        archive.apnea.push_back(ApneaRecord(date, 185, 120).backingData());
        HistoryArchive::TIRE tire = TIRERecord(date, {}).backingData();
        tire.breathSMIP = tire.breathPeaks = tire.breathDurations = {1, 2, 3, 4, 5, 6};
        archive.tire.push_back(std::move(tire));
    }
    return archive;
}

void importTwoHundredThousandLungTests(benchmark::State& state) {
    const StoreFolder folder;
    const std::string file = hugeHistory(true).encoded();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(folder.file());
        ModelContainer container = openStore(folder.file());
        state.ResumeTiming();

        const auto summary = HistoryArchive::decode(file).importRecords(container.mainContext(), 0);
        if (summary.lungTests.added != recordCount) state.SkipWithError("lung tests missing");
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(importTwoHundredThousandLungTests)->Unit(benchmark::kMillisecond)->Iterations(3);

// Filled once for the whole program.
std::filesystem::path history() {
    static StoreFolder folder;
    static const bool filled = [] {
        ModelContainer container = openStore(folder.file());
        hugeHistory(false).importRecords(container.mainContext(), 0);
        return true;
    }();
    (void)filled;
    return folder.file();
}

// The History tab's lists and charts read from a newly opened store: the share of the first frame
// that grows with the history.
void historyListsLoad(benchmark::State& state) {
    const auto file = history();
    for (auto _ : state) {
        ModelContainer container = openStore(file);
        ManualClock clock(now);
        HistoryStore store(container.mainContext(), clock);
        const LungTestListModel tests(store);
        const SessionListModel sessions(store, nullptr);
        benchmark::DoNotOptimize(tests.strengthChart().series.size());
        benchmark::DoNotOptimize(tests.capacityChart().series.size());
        if (tests.count() != recordCount || sessions.count() != recordCount) state.SkipWithError("records missing");
    }
}
BENCHMARK(historyListsLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// From opening the store to the first frame of the window on the History tab.
void firstFrameOnTheHistoryTab(benchmark::State& state) {
    appFirstFrame::measure(state, history(), now, [](VentaroDesktopApp& app) { app.router().setTab(AppTab::history); });
    appFirstFrame::reportOfGoal(state, 1.0);
}
BENCHMARK(firstFrameOnTheHistoryTab)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
