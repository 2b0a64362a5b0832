#include "VentaroWidgets/ClickTime.h"

#include <QGuiApplication>
#include <QInputEvent>

#include "VentaroShared/LaunchToken.h"

namespace ventaro {

QByteArray ClickTime::launchToken() const {
    if (time_ == 0 || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    return LaunchToken::startupID(time_);
}

bool ClickTime::eventFilter(QObject* watched, QEvent* event) {
    // X server times are 32 bits wide; Qt's xcb backend hands them on as event times.
    if (event->type() == QEvent::MouseButtonRelease)
        time_ = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
    return QObject::eventFilter(watched, event);
}

}  // namespace ventaro
