// A history of 200,000 records of each kind: importing a history file of 200,000 lung tests into
// an empty store, and the app's window opened on the History tab over such a store until its first
// frame is shown. Goal: first frame under a second (the History tab makes rows only for what
// shows). Items of the import are the file's records; bytes are those of the file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "StoreFolder.h"

#include "Pneumora/App/AppTab.h"
#include "Pneumora/App/VentaroDesktopApp.h"
#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroPlatform/RecordingHaptics.h"
#include "VentaroPlatform/RecordingIdleTimer.h"
#include "VentaroPlatform/RecordingWidgetCenter.h"
#include "VentaroPlatform/ScriptedActivityService.h"
#include "VentaroStorage/HistoryArchive.h"

Q_IMPORT_QML_PLUGIN(PneumoraPlugin)
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace {

using namespace ventaro;

constexpr int recordCount = 200'000;
constexpr Date now{790'000'000};

// The goal's share of the time an iteration takes: at least 1 when the goal is met.
void reportOfGoal(benchmark::State& state, double goalSeconds) {
    state.counters["ofGoal"] = benchmark::Counter(goalSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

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

// From opening the store to the first frame of the window on the History tab.
void firstFrameOnTheHistoryTab(benchmark::State& state) {
    const auto file = history();
    for (auto _ : state) {
        ManualClock clock(now);
        InMemoryDefaults standardDefaults;
        InMemoryDefaults sharedDefaults;
        RecordingWidgetCenter widgets;
        ManualAppLifecycle lifecycle;
        ScriptedActivityService activities;
        RecordingIdleTimer idleTimer;
        RecordingHaptics haptics;
        RecordingFileOpener files;
        ScriptedAudioServices audio{clock};
        InProcessServiceDiscovery discovery{clock};
        // The window goes before the app whose objects it shows.
        std::optional<VentaroDesktopApp> app;
        std::unique_ptr<QQmlApplicationEngine> engine;
        QElapsedTimer timer;
        timer.start();
        app.emplace(AppSetup{
            .clock = clock,
            .standardDefaults = standardDefaults,
            .sharedDefaults = sharedDefaults,
            .trainerCentral = std::make_unique<ScriptedBluetoothCentral>(clock),
            .oximeterCentral = std::make_unique<ScriptedBluetoothCentral>(clock),
            .openHistory = [&] { return openStore(file); },
            .widgets = widgets,
            .lifecycle = lifecycle,
            .activities = activities,
            .idleTimer = idleTimer,
            .haptics = haptics,
            .files = files,
            .audio = audio,
            .voices = VoiceLibrary(std::filesystem::temp_directory_path() / "pneumora-bench-no-voices", std::nullopt),
            .discovery = discovery,
        });
        app->router().setTab(AppTab::history);
        engine = std::make_unique<QQmlApplicationEngine>();
        QQuickWindow* window = app->show(*engine);
        if (window == nullptr) {
            state.SkipWithError("no window");
            break;
        }
        bool swapped = false;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
        window->show();
        while (!swapped && timer.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!swapped) state.SkipWithError("no frame within 60 s");
        engine.reset();
    }
    reportOfGoal(state, 1.0);
}
BENCHMARK(firstFrameOnTheHistoryTab)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
