#include "Pneumora/App/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>

#include <QQuickWindow>
#include <QScreen>

namespace ventaro::WindowPlacement {

QRect openingGeometry(const QRect& available, const QMargins& frame) {
    if (available.isEmpty()) return QRect(QPoint(frame.left(), frame.top()), phoneSize);
    const QSize size = phoneSize.boundedTo(available.size().shrunkBy(frame)).expandedTo(minimumSize);
    QRect framed(QPoint(0, 0), size.grownBy(frame));
    framed.moveCenter(available.center());
    // Its title bar stays on the screen.
    framed.moveTopLeft({std::max(framed.left(), available.left()), std::max(framed.top(), available.top())});
    return framed - frame;
}

namespace {

QRect freeArea(const QQuickWindow& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

void open(QQuickWindow& window) {
    const QMargins frame = window.frameMargins();
    const QRect geometry = openingGeometry(freeArea(window), frame);
    window.resize(geometry.size());
    window.setFramePosition(geometry.topLeft() - QPoint(frame.left(), frame.top()));
    // The window manager frames the window around its first frame and moves its content below the
    // title bar: whichever comes once the frame is known fits the window, once.
    auto* fitting = new QObject(&window);
    const auto fit = [&window, fitting, size = geometry.size()] {
        const QMargins known = window.frameMargins();
        if (known.isNull()) return;
        QObject::disconnect(&window, nullptr, fitting, nullptr);
        fitting->deleteLater();
        // A size set since is someone's choice (the window manager's, a test's); a scaled screen
        // may round the size given by a pixel.
        const QSize now = window.size();
        if (std::abs(now.width() - size.width()) > 1 || std::abs(now.height() - size.height()) > 1) return;
        const QRect fitted = openingGeometry(freeArea(window), known);
        if (window.geometry() != fitted) window.setGeometry(fitted);
    };
    QObject::connect(&window, &QQuickWindow::frameSwapped, fitting, fit);
    QObject::connect(&window, &QWindow::yChanged, fitting, fit);
}

}  // namespace ventaro::WindowPlacement
