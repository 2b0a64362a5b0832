#pragma once

// The app's window opened on a stored history until its first frame is shown, timed from opening
// the store, for the benchmarks of the app's start; and the shown app kept for what follows.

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

// The app on a stored history with the services of the tests, and its window once opened.
class ShownApp {
public:
    ShownApp(std::filesystem::path file, ventaro::Date now) : file_(std::move(file)), clock_(now) {}
    // The window goes before the app whose objects it shows.
    ~ShownApp() { engine_.reset(); }
    ShownApp(const ShownApp&) = delete;
    ShownApp& operator=(const ShownApp&) = delete;

    // Opens the store and the app's window; `prepare` runs on the app before its window is made
    // (to choose a tab, say). Null when there is no window.
    QQuickWindow* open(const std::function<void(ventaro::VentaroDesktopApp&)>& prepare = {}) {
        using namespace ventaro;
        app_.emplace(AppSetup{
            .clock = clock_,
            .standardDefaults = standardDefaults_,
            .sharedDefaults = sharedDefaults_,
            .trainerCentral = std::make_unique<ScriptedBluetoothCentral>(clock_),
            .oximeterCentral = std::make_unique<ScriptedBluetoothCentral>(clock_),
            .openHistory = [this] { return openStore(file_); },
            .widgets = widgets_,
            .lifecycle = lifecycle_,
            .activities = activities_,
            .idleTimer = idleTimer_,
            .haptics = haptics_,
            .files = files_,
            .audio = audio_,
            .voices = VoiceLibrary(std::filesystem::temp_directory_path() / "pneumora-bench-no-voices", std::nullopt),
            .discovery = discovery_,
        });
        if (prepare) prepare(*app_);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        window_ = app_->show(*engine_);
        if (window_ != nullptr)
            QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [this] { ++frames_; });
        return window_;
    }

    // Runs the event loop until one more frame is shown, at most for the time given; whether it was.
    // Objects deleted later go as they would in the app's own event loop, which processEvents()
    // alone never does.
    bool waitForFrame(int milliseconds = 60'000) {
        const int seen = frames_;
        QElapsedTimer timer;
        timer.start();
        while (frames_ == seen && timer.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return frames_ != seen;
    }

private:
    std::filesystem::path file_;
    ventaro::ManualClock clock_;
    ventaro::InMemoryDefaults standardDefaults_;
    ventaro::InMemoryDefaults sharedDefaults_;
    ventaro::RecordingWidgetCenter widgets_;
    ventaro::ManualAppLifecycle lifecycle_;
    ventaro::ScriptedActivityService activities_;
    ventaro::RecordingIdleTimer idleTimer_;
    ventaro::RecordingHaptics haptics_;
    ventaro::RecordingFileOpener files_;
    ventaro::ScriptedAudioServices audio_{clock_};
    ventaro::InProcessServiceDiscovery discovery_{clock_};
    std::optional<ventaro::VentaroDesktopApp> app_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    int frames_ = 0;
};

// Each iteration opens the app on the store and its window until the first frame.
inline void measure(benchmark::State& state, const std::filesystem::path& file, ventaro::Date now,
                    const std::function<void(ventaro::VentaroDesktopApp&)>& prepare = {}) {
    for (auto _ : state) {
        ShownApp shown(file, now);
        QElapsedTimer timer;
        timer.start();
        QQuickWindow* window = shown.open(prepare);
        if (window == nullptr) {
            state.SkipWithError("no window");
            break;
        }
        window->show();
        const bool swapped = shown.waitForFrame();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!swapped) state.SkipWithError("no frame within 60 s");
    }
}

}  // namespace appFirstFrame
