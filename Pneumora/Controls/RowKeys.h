#pragma once

// A list of rows that is one Tab stop, as Qt's and KDE's lists are (RowList): Up and Down move its
// current row, Page Up and Page Down by what shows, Home and End to its first and last row, each
// time shown; the current row wears the focus ring and takes Return, Delete and the Menu key. A row
// the user presses or clicks becomes the current one, so the keys go on from where the user is.
// The list view keeps its current row through rows inserted and removed and while it is scrolled
// out of view; scrolling never changes it.

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class RowKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Moves the list view's current row for the key and shows it; whether the key was one of these
    // (not with a modifier, and not in a list without rows).
    Q_INVOKABLE static bool move(QQuickItem* list, int key, int modifiers);
    // Follows the keys to the item now focused: a row of the list that holds it becomes the
    // current one. When the keys fall to the window itself while the list had them last (a row's
    // menu went with its deleted row: nothing handed them on), the list takes them back, to its
    // current row. Whether the list has had the keys last, a popup aside.
    Q_INVOKABLE static bool follow(QQuickItem* list, QQuickItem* focused, bool hadKeys);
    // The keys of a list left without rows go to its nearest control: of the controls before and
    // after it in reading order, the one nearer in the window's tree ("New exercise" in the same
    // section, rather than the list of exercises above).
    Q_INVOKABLE static void passOn(QQuickItem* list);

    // The control the keys are on, for the item with the keyboard focus: itself when Tab stops at
    // it, or when it lies in the current row of a list that Tab stops at; none otherwise (a page or
    // sheet that holds the focus itself).
    static QQuickItem* control(QQuickItem* focused);
};

}  // namespace ventaro
