#pragma once

// Which control wears the keyboard focus ring: the one holding the keyboard focus, while the
// keyboard is in use (from a key press until the next click or touch), and only one that Tab
// stops at: a sheet or page that holds the focus itself wears none. One ring for the whole app,
// whatever a control draws as its own background.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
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

public:
    using QObject::QObject;

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    QQuickItem* target() const { return target_; }
    double radius() const;

signals:
    void windowChanged();
    void targetChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> target_;
    bool keyboardInUse_ = false;
};

}  // namespace ventaro
