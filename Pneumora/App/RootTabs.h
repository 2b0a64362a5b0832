#pragma once

// The tab bar's items in bar order: each tab's title and symbol glyph.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class RootTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Maps with "name" (the tab's raw value), "title" and "icon".
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)

public:
    using QObject::QObject;

    static QVariantList tabs();
};

}  // namespace ventaro
