#pragma once

// The app's lifecycle from the Qt application state: hidden or suspended is the background;
// inactive or active again, after the background, is the return to the foreground. A desktop
// window manager may never send those states, so the app's window counts too: minimised, hidden or
// closed is the background, and so is the app quitting.

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include "VentaroPlatform/AppLifecycle.h"

namespace ventaro {

class QtAppLifecycle final : public AppLifecycle {
public:
    // Throws std::logic_error without a QGuiApplication.
    explicit QtAppLifecycle(QObject* parent = nullptr);

    // Follows the app's main window as well.
    void follow(QWindow& window);

private:
    void update();

    Qt::ApplicationState state_ = QGuiApplication::applicationState();
    QPointer<QWindow> window_;
    bool quitting_ = false;
};

}  // namespace ventaro
