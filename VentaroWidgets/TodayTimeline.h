#pragma once

// Keeps the Today widget's entry current: built at start, again after the next local midnight and
// whenever the app asks for a reload.

#include <functional>

#include <QObject>

#include "VentaroPlatform/Clock.h"
#include "VentaroWidgets/StampWatcher.h"
#include "VentaroWidgets/TodayWidgetModel.h"

namespace ventaro {

class TodayTimeline : public QObject {
    Q_OBJECT

public:
    using Provider = std::function<TodayEntry(Date now)>;
    using ReloadMoment = std::function<Date(Date now)>;

    TodayTimeline(Clock& clock, Provider provider, ReloadMoment reloadMoment, StampWatcher& stamp,
                  QObject* parent = nullptr);

    TodayWidgetModel& model() { return model_; }

    void reload();

private:
    Clock& clock_;
    Provider provider_;
    ReloadMoment reloadMoment_;
    TodayWidgetModel model_;
    TimerHandle nextReload_;
};

}  // namespace ventaro
