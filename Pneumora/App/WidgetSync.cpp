/*
 * Ties both reload triggers to this object's life: the save observation through the stored
 * subscription, the background signal through this object as the connection's context.
 */
#include "Pneumora/App/WidgetSync.h"

#include "VentaroStorage/ModelContext.h"

namespace ventaro {

WidgetSync::WidgetSync(WidgetCenter& widgets, AppLifecycle& lifecycle, QObject* parent)
    : QObject(parent), widgets_(widgets), lifecycle_(lifecycle) {}

void WidgetSync::start() {
    // The flag is set before anything is installed, so a repeated call leaves here.
    if (std::exchange(started_, true)) return;
    saves_ = ModelContext::observeSaves([this](const ModelContext&) { widgets_.reloadAllTimelines(); });
    connect(&lifecycle_, &AppLifecycle::didEnterBackground, this, [this] { widgets_.reloadAllTimelines(); });
}

}  // namespace ventaro
