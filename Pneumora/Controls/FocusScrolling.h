#pragma once

// Keeps the control that Tab reaches in view: every list or scroll view it sits in scrolls just
// enough to show it whole, innermost first. Without it Tab walks on to controls the user cannot
// see, and a list only makes the rows it shows, so the rows below could never be reached. A list
// that grows or shrinks around the focused item (a save adds a row above it) moves it within its
// content: it is shown again then, until the user scrolls or clicks.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged();
    void keepShown();

    QPointer<QQuickWindow> window_;
    // The focused item while it is kept in view, and its place in its list's content.
    QPointer<QQuickItem> kept_;
    QRectF keptPlace_;
};

}  // namespace ventaro
