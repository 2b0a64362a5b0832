#pragma once

// Keeps the control that Tab reaches in view: every list or scroll view it sits in scrolls just
// enough to show it whole, innermost first. Without it Tab walks on to controls the user cannot
// see, and a list only makes the rows it shows, so the rows below could never be reached.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace ventaro {

class FocusScrolling : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void follow(QQuickWindow& window);
    // Scrolls the item's flickables so that it shows; an item taller or wider than its view shows
    // its top or leading edge.
    static void reveal(QQuickItem& item);

private:
    QPointer<QQuickWindow> window_;
};

}  // namespace ventaro
