#include "VentaroWidgets/TodayTimeline.h"

#include <algorithm>

namespace ventaro {

TodayTimeline::TodayTimeline(Clock& clock, Provider provider, ReloadMoment reloadMoment, StampWatcher& stamp,
                             QObject* parent)
    : QObject(parent), clock_(clock), provider_(std::move(provider)), reloadMoment_(std::move(reloadMoment)) {
    connect(&stamp, &StampWatcher::reloadRequested, this, &TodayTimeline::reload);
    reload();
}

void TodayTimeline::reload() {
    const Date now = clock_.now();
    model_.setEntry(provider_(now));
    // Just after the reload moment, so the new entry falls on the new day.
    const double delay = std::max(0.0, reloadMoment_(now) - now) + 1;
    nextReload_ = clock_.scheduleOnce(delay, [this] { reload(); });
}

}  // namespace ventaro
