/*
 * Folds the application state, the followed window and quitting into one boolean for moveTo().
 * Each signal leads to update(), which works the answer out afresh from all three, so the order in
 * which signals arrive does not matter. Nothing resets quitting_, so the app stays in the
 * background once it is set.
 */
#include "VentaroPlatform/QtAppLifecycle.h"

#include <stdexcept>

#include <QGuiApplication>

namespace ventaro {
namespace {

bool isBackground(Qt::ApplicationState state) {
    return state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}

}  // namespace

QtAppLifecycle::QtAppLifecycle(QObject* parent) : AppLifecycle(parent) {
    if (qGuiApp == nullptr) throw std::logic_error("The app lifecycle needs a QGuiApplication");
    // Where the app starts is not a move, so it is not announced.
    blockSignals(true);
    update();
    blockSignals(false);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        state_ = state;
        update();
    });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] {
        quitting_ = true;
        update();
    });
}

void QtAppLifecycle::follow(QWindow& window) {
    window_ = &window;
    connect(&window, &QWindow::windowStateChanged, this, &QtAppLifecycle::update);
    connect(&window, &QWindow::visibleChanged, this, &QtAppLifecycle::update);
    update();
}

void QtAppLifecycle::update() {
    // The QPointer turns null when the window is destroyed; from then on only the application
    // state and quitting count.
    const QWindow* window = window_.data();
    const bool windowAway = window != nullptr && (!window->isVisible() || window->windowStates() & Qt::WindowMinimized);
    moveTo(quitting_ || windowAway || isBackground(state_));
}

}  // namespace ventaro
