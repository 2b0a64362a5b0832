#include "VentaroWidgets/LiveActivityPresenter.h"

namespace ventaro {

LiveActivityPresenter::LiveActivityPresenter(Clock& clock, ActivityWatcher& watcher,
                                             ActivityNotification& notification, QObject* parent)
    : QObject(parent), watcher_(watcher), notification_(notification), model_(clock) {
    connect(&watcher_, &ActivityWatcher::changed, this, [this] { model_.setActivity(watcher_.current()); });
    connect(&model_, &SessionActivityModel::changed, this, &LiveActivityPresenter::notify);
    connect(&model_, &SessionActivityModel::countdownChanged, this, &LiveActivityPresenter::notify);
    connect(&notification_, &ActivityNotification::activated, &model_, &SessionActivityModel::open);
    model_.setActivity(watcher_.current());
}

QString LiveActivityPresenter::notificationBody(const SessionActivityModel& model) {
    const QString countdown = model.countdown();
    return countdown.isEmpty() ? model.phaseLine() : model.phaseLine() + QStringLiteral(" · ") + countdown + QStringLiteral(" left");
}

void LiveActivityPresenter::notify() {
    if (model_.active())
        notification_.show(model_.title(), notificationBody(model_));
    else
        notification_.close();
}

}  // namespace ventaro
