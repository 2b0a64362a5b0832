#include "Pneumora/App/WindowActivation.h"

namespace ventaro::WindowActivation {

void bringForward(QWindow& window, const QByteArray& token) {
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token);
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

}  // namespace ventaro::WindowActivation
