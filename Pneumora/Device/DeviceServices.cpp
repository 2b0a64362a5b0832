/*
 * Gathers references to the app's device, automatic connect and settings for a screen that QML
 * makes without arguments.
 */
#include "Pneumora/Device/DeviceServices.h"

#include "Pneumora/App/ScreenServices.h"

namespace ventaro {

DeviceServices DeviceServices::current() {
    const ScreenServices* app = ScreenServices::current();
    // qFatal ends the program, so app is not null below.
    if (app == nullptr) qFatal("The device screen was made before the app made its services.");
    return {.device = app->device(), .autoConnect = app->autoConnect(), .standardDefaults = app->standardDefaults()};
}

}  // namespace ventaro
