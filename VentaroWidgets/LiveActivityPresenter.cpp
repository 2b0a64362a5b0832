/*
 * Joins the watcher, the model and the notification by signals: a new activity goes into the
 * model, and the model's own change signal then updates or closes the notification.
 */
#include "VentaroWidgets/LiveActivityPresenter.h"

namespace ventaro {

LiveActivityPresenter::LiveActivityPresenter(Clock& clock, ActivityWatcher& watcher,
                                             ActivityNotification& notification, QObject* parent)
    : QObject(parent), watcher_(watcher), notification_(notification), model_(clock) {
    connect(&watcher_, &ActivityWatcher::changed, this, [this] { model_.setActivity(watcher_.current()); });
    connect(&model_, &SessionActivityModel::changed, this, &LiveActivityPresenter::notify);
    connect(&model_, &SessionActivityModel::linkActivated, this,
            [this](const QString& link) { emit linkActivated(link, {}); });
    connect(&notification_, &ActivityNotification::activated, this,
            [this](const QByteArray& token) { emit linkActivated(SessionActivityModel::link(), token); });
    // The watcher has read the folder before this object could connect to it, so its first value
    // is fetched here. This comes after the connections, so that a change the model signals
    // reaches notify().
    model_.setActivity(watcher_.current());
}

QString LiveActivityPresenter::notificationBody(const SessionActivityModel& model) {
    const QString round = model.round();
    return round.isEmpty() ? model.phaseLine() : model.phaseLine() + QStringLiteral(" · ") + round;
}

void LiveActivityPresenter::notify() {
    if (model_.active())
        notification_.show(model_.title(), notificationBody(model_));
    else
        notification_.close();
}

}  // namespace ventaro
