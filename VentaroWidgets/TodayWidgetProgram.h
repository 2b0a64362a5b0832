#pragma once

// The Today widget on the desktop: its window over the timeline that keeps its entry current. The
// window is made last and goes first, so it never reads a model that is already gone.

#include <filesystem>
#include <functional>

#include <QQmlApplicationEngine>
#include <QString>

#include "VentaroPlatform/Clock.h"
#include "VentaroWidgets/StampWatcher.h"
#include "VentaroWidgets/TodayTimeline.h"

namespace ventaro {

class TodayWidgetProgram {
public:
    // stampFile: the app's reload stamp; open: called with the link of a tap.
    TodayWidgetProgram(Clock& clock, TodayTimeline::Provider provider, TodayTimeline::ReloadMoment reloadMoment,
                       const std::filesystem::path& stampFile, const QString& family,
                       std::function<void(const QString&)> open);

    // Shows the window; false when it could not be made.
    bool show();
    // Its quit() tells that the window was closed.
    QQmlApplicationEngine& engine() { return engine_; }

private:
    StampWatcher stamp_;
    TodayTimeline timeline_;
    QQmlApplicationEngine engine_;  // after the model: destroyed before it
};

}  // namespace ventaro
