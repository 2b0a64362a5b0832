#include "Pneumora/Games/GameScreens.h"

#include "Pneumora/Games/GamesHub.h"

namespace ventaro {
namespace {

GameServices* appServices = nullptr;

}  // namespace

void GameScreens::setServices(GameServices* services) {
    appServices = services;
}

GameScreens* GameScreens::create(QQmlEngine*, QJSEngine*) {
    return new GameScreens();
}

GameServices& GameScreens::services() {
    if (appServices == nullptr) qFatal("A game screen was made before the app handed in its services.");
    return *appServices;
}

QVariantList GameScreens::hubRows() {
    return GamesHub::rows();
}

}  // namespace ventaro
