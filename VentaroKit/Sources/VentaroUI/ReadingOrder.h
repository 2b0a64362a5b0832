#pragma once

// Tab follows the order of an item's children. Where a control's parts are made in another order
// than they stand on screen (a page's or dialog's footer before its content, a button box's
// buttons as written rather than as shown), this puts them in reading order.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class ReadingOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The items, in this order among their siblings; an item that is none or has another parent
    // than the one before it keeps its place.
    Q_INVOKABLE static void arrange(const QVariantList& items);
};

}  // namespace ventaro
