// Runs GoogleTest inside a Qt application object, so tests can use timers, queued work and
// signals. Tests drive the event loop themselves where they need one.

#include <gmock/gmock.h>

#ifdef VENTARO_GUI_TEST_MAIN
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    // Test discovery runs the program outside ctest's environment; no test needs a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
