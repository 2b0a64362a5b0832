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
    moveTo(isBackground(QGuiApplication::applicationState()));
    blockSignals(false);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { moveTo(isBackground(state)); });
}

}  // namespace ventaro
