/*
 * Passes the list built by GamesHub on to QML, holding no state itself.
 */
#include "Pneumora/Games/GameScreens.h"

#include "Pneumora/Games/GamesHub.h"

namespace ventaro {

GameScreens* GameScreens::create(QQmlEngine*, QJSEngine*) {
    return new GameScreens();
}

QVariantList GameScreens::hubRows() {
    return GamesHub::rows();
}

}  // namespace ventaro
