#pragma once

// Which control wears the keyboard focus ring: the one holding the keyboard focus, while the
// keyboard is in use (from a key press until the next click or touch), and only one that Tab
// stops at or a list's current row (RowKeys::control): a sheet or page that holds the focus
// itself wears none. One ring for the whole app, whatever a control draws as its own background.
// The ring stands in the window's top layer, so no neighbour draws over it, and it is pulled
// inside whatever clips the control (a list, the window's edge), so all four sides show. While a
// combo box's list is open the list marks the entry the keys are on, and the box wears none.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class FocusRingTarget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // None while no ring shows.
    Q_PROPERTY(QQuickItem* target READ target NOTIFY targetChanged)
    // The corner radius of the target's background, 4 when it has none.
    Q_PROPERTY(double radius READ radius NOTIFY targetChanged)
    // The ring's outer edge in the window's coordinates; empty while no ring shows.
    Q_PROPERTY(QRectF ring READ ring NOTIFY ringChanged)

public:
    using QObject::QObject;

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    QQuickItem* target() const { return target_; }
    double radius() const;
    QRectF ring() const { return ring_; }

    // How far the ring reaches out from the control.
    static constexpr double outset = 4;

signals:
    void windowChanged();
    void targetChanged();
    void ringChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    // Follows the control as it moves, scrolls or gets clipped: once a frame.
    void place();

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> target_;
    QRectF ring_;
    bool keyboardInUse_ = false;
};

}  // namespace ventaro
