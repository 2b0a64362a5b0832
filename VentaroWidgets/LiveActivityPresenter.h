#pragma once

// Shows the running Live Activity: follows the app's activity files into the model that the
// activity window draws, and mirrors it as a desktop notification that ends with it.

#include <QObject>

#include "VentaroPlatform/Clock.h"
#include "VentaroWidgets/ActivityNotification.h"
#include "VentaroWidgets/ActivityWatcher.h"
#include "VentaroWidgets/SessionActivityModel.h"

namespace ventaro {

class LiveActivityPresenter : public QObject {
    Q_OBJECT

public:
    LiveActivityPresenter(Clock& clock, ActivityWatcher& watcher, ActivityNotification& notification,
                          QObject* parent = nullptr);

    SessionActivityModel& model() { return model_; }

    // The notification's text: the phase line and the round. It leaves the countdown to the
    // window: a notification replaced every second shows as a new popup on many desktops.
    static QString notificationBody(const SessionActivityModel& model);

signals:
    // A click on the window or the notification; the token is the notification service's, if any.
    void linkActivated(const QString& link, const QByteArray& token);

private:
    void notify();

    ActivityWatcher& watcher_;
    ActivityNotification& notification_;
    SessionActivityModel model_;
};

}  // namespace ventaro
