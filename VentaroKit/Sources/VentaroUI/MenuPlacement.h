#pragma once

// Where a row's menu opened by key stands: under the row's start, wholly in the window with all
// its entries, and above the row when there is no room below it.

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class MenuPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // How far the menu stands in from the row's start, and the least room kept to the window's
    // edges.
    static constexpr double indent = 16;
    static constexpr double margin = 8;

    // The menu's top-left corner in the window, for the row's place in it. A menu taller than the
    // window stands at its top.
    Q_INVOKABLE static QPointF forRow(QRectF row, QSizeF menu, QSizeF window);
};

}  // namespace ventaro
