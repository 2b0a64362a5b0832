/*
 * Lets QML read the hub's list as a constant property of a singleton; the static getter also
 * serves C++ callers that have no instance.
 */
#pragma once

// The games hub's rows for QML.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ventaro {

class GameScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList hubRows READ hubRows CONSTANT)

public:
    static GameScreens* create(QQmlEngine* engine, QJSEngine* js);

    static QVariantList hubRows();

private:
    using QObject::QObject;
};

}  // namespace ventaro
