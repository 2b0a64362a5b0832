#pragma once

// How the game screens, pushed by name from the More tab, reach the app: the app hands in its game
// services at start-up (tests their own) and takes them back before they go; the screens' models,
// made in QML, take them from here. The QML singleton lists the hub's rows.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Games/GameServices.h"

class QQmlEngine;
class QJSEngine;

namespace ventaro {

class GameScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList hubRows READ hubRows CONSTANT)

public:
    // Null takes them back.
    static void setServices(GameServices* services);
    // The app's; a model made before the app handed them in is a programming error.
    static GameServices& services();
    static GameScreens* create(QQmlEngine* engine, QJSEngine* js);

    static QVariantList hubRows();

private:
    using QObject::QObject;
};

}  // namespace ventaro
