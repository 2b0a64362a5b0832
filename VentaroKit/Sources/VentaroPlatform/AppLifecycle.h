#pragma once

// The app moving between the background and the foreground. Observers connect to the signals
// with a context object, so a connection ends with its observer. QtAppLifecycle follows the
// application's state; ManualAppLifecycle is moved by tests.

#include <QObject>

namespace ventaro {

class AppLifecycle : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The app is no longer shown.
    void didEnterBackground();
    // The app is about to be shown again after being in the background.
    void willEnterForeground();

protected:
    // Announces a real move only: the app starts in the foreground unless told otherwise.
    void moveTo(bool background);

private:
    bool inBackground_ = false;
};

}  // namespace ventaro
