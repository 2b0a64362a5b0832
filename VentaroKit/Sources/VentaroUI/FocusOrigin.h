#pragma once

// Where the keyboard goes back to when a sheet or dialog closes: the control that had it when the
// sheet or dialog opened, or, for an entry of a menu, the control the menu was opened on (the menu
// itself is gone by then).

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class FocusOrigin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QQuickItem* of(QQuickItem* focused);
};

}  // namespace ventaro
