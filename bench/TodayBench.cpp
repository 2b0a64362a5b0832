// The Today tab over a history of 10,000 training sessions: the four statistics and the card's
// done marks read from the store, and the app's window opened on that history until its first
// frame is shown. Goals: statistics under 50 ms, first frame under 500 ms.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include "StoreFolder.h"

#include "Pneumora/Today/TodayStatistics.h"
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
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroUI/TodayCard.h"

Q_IMPORT_QML_PLUGIN(PneumoraPlugin)
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace {

using namespace ventaro;

constexpr int recordCount = 10'000;

// The goal's share of the time an iteration takes: at least 1 when the goal is met.
void reportOfGoal(benchmark::State& state, double goalSeconds) {
    state.counters["ofGoal"] = benchmark::Counter(goalSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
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
        engine = std::make_unique<QQmlApplicationEngine>();
        QQuickWindow* window = app->show(*engine);
        if (window == nullptr) {
            state.SkipWithError("no window");
            break;
        }
        bool swapped = false;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
        window->show();
        while (!swapped && timer.elapsed() < 10'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!swapped) state.SkipWithError("no frame within 10 s");
        engine.reset();
    }
    reportOfGoal(state, 0.500);
}
BENCHMARK(firstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
