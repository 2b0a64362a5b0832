#pragma once

// The app's window opened on a stored history until its first frame is shown, timed from opening
// the store, for the benchmarks of the app's start.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "StoreFolder.h"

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

namespace appFirstFrame {

// The goal's share of the time an iteration takes: at least 1 when the goal is met.
inline void reportOfGoal(benchmark::State& state, double goalSeconds) {
    state.counters["ofGoal"] = benchmark::Counter(goalSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

// Each iteration opens the app on the store and its window until the first frame; `prepare` runs
// on the app before its window is made (to choose a tab, say).
inline void measure(benchmark::State& state, const std::filesystem::path& file, ventaro::Date now,
                    const std::function<void(ventaro::VentaroDesktopApp&)>& prepare = {}) {
    using namespace ventaro;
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
        if (prepare) prepare(*app);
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
}

}  // namespace appFirstFrame
