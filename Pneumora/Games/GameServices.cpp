/*
 * Bundles references to the app's services for one screen. References cannot be left empty, so a
 * call before ScreenServices exists ends the program through qFatal instead of returning something
 * partial.
 */
#include "Pneumora/Games/GameServices.h"

#include "Pneumora/App/ScreenServices.h"

namespace ventaro {

GameServices GameServices::current() {
    const ScreenServices* app = ScreenServices::current();
    if (app == nullptr) qFatal("A game screen was made before the app made its services.");
    return {.device = app->device(),
            .clock = app->clock(),
            .standardDefaults = app->standardDefaults(),
            .profile = app->profile(),
            .history = app->history(),
            .idleTimer = app->idleTimer(),
            .haptics = app->haptics()};
}

}  // namespace ventaro
