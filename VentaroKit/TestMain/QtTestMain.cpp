// Runs GoogleTest inside a Qt application object, so tests can use timers, queued work and
// signals. Tests drive the event loop themselves where they need one.

#include <gmock/gmock.h>

#include "MainApplication.h"

int main(int argc, char** argv) {
    // Test discovery runs the program outside ctest's environment.
    ventaro::chooseOffscreenPlatformUnlessSet();
    ::testing::InitGoogleMock(&argc, argv);
    ventaro::MainApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
