// The Today tab over a history of 10,000 training sessions: the four statistics and the card's
// done marks read from the store, and the app's window opened on that history until its first
// frame is shown. Goals: statistics under 50 ms, first frame under 500 ms.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <QtQml/QQmlExtensionPlugin>

#include "AppFirstFrame.h"
#include "StoreFolder.h"

#include "Pneumora/Today/TodayStatistics.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroUI/TodayCard.h"

Q_IMPORT_QML_PLUGIN(PneumoraPlugin)
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace {

using namespace ventaro;

constexpr int recordCount = 10'000;

using appFirstFrame::reportOfGoal;

// Ten years of sessions up to now, about three a day.
constexpr Date now{790'000'000};

// Filled once for the whole program.
std::filesystem::path history() {
    static StoreFolder folder;
    static const bool filled = [] {
        ModelContainer container = openStore(folder.file());
        for (int i = 0; i < recordCount; ++i) {
            auto record = std::make_shared<TrainingRecord>(now - i * 31'000.0, 3000001 + i % 6, "Thirty breaths",
                                                           "intermediate", 600, 0.85, 72, 14.2, 61.5, 58,
                                                           DialSetting{"C", "4"});
            record->setTraceData(Bytes(72'000, 7));
            container.mainContext().insert(record);
        }
        container.mainContext().save();
        return true;
    }();
    (void)filled;
    return folder.file();
}

// Each read runs on a newly opened store, so nothing comes from a context's earlier fetches.
void todayStatistics(benchmark::State& state) {
    const auto file = history();
    const Calendar calendar = Calendar::named("Europe/Berlin").value();
    for (auto _ : state) {
        ModelContainer container = openStore(file);
        const TodayStatistics statistics = TodayStatistics::load(container.mainContext(), now, calendar);
        if (statistics.sessions != recordCount) state.SkipWithError("records missing");
        const auto trained = TodayCard::exercisesTrainedToday(container.mainContext(), now, calendar);
        const std::vector<std::string> pinned = {"freediving", "running"};
        benchmark::DoNotOptimize(TodayCard::content(pinned, {}, now, calendar, trained, "hint").rows.data());
        benchmark::DoNotOptimize(statistics.tiles().data());
    }
    reportOfGoal(state, 0.050);
}
BENCHMARK(todayStatistics)->Unit(benchmark::kMillisecond);

// From opening the store to the first frame of the window on the Today tab.
void firstFrame(benchmark::State& state) {
    appFirstFrame::measure(state, history(), now);
    reportOfGoal(state, 0.500);
}
BENCHMARK(firstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
