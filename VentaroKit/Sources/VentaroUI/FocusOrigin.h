#pragma once

// Where the keyboard goes back to when a sheet or dialog closes: the control that had it when the
// sheet or dialog opened, or, for an entry of a menu, the control the menu was opened on (the menu
// itself is gone by then). A list that a save makes anew has made that control anew too: its
// names, from it up to the window, find the new one.

#include <QObject>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class FocusOrigin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QQuickItem* of(QQuickItem* focused);
    // The object names of the item and of its named ancestors, the item's first.
    Q_INVOKABLE static QStringList names(QQuickItem* item);
    // The shown item under the root with these names; none when there is none or the names are
    // none (an unnamed control is not found again).
    Q_INVOKABLE static QQuickItem* find(QQuickItem* root, const QStringList& names);
};

}  // namespace ventaro
