#pragma once

// Keeps the control the keys are on (RowKeys::control: one Tab reached, or a list's current row)
// in view: every list or scroll view it sits in scrolls just enough to show it whole, innermost
// first. Without it Tab walks on to controls the user cannot see. A list's row is shown once the
// list has laid out its rows: a row made current by a change of the rows (the next one after a
// delete) still stands where it stood before the change. A list that grows or shrinks around the
// focused item (a save adds a row above it) moves it within its content: it is shown again then,
// until the user scrolls or clicks.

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
    // The focused item while it is kept in view, and its place in its list's content; whether it
    // is still to be shown (a list's row).
    QPointer<QQuickItem> kept_;
    QRectF keptPlace_;
    bool toShow_ = false;
};

}  // namespace ventaro
