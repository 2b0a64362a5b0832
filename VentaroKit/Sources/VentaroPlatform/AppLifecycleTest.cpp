/*
 * Records the signals of a lifecycle as words and compares their order with the moves that a test
 * causes. The Qt lifecycle is driven through application states and through a real window, the
 * manual one by direct calls.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QWindow>

#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/QtAppLifecycle.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// The connections use the member object as context and end with it, so the lambdas cannot outlive
// the list they write to. Declare it after the lifecycle it observes.
struct Moves {
    std::vector<std::string> seen;
    QObject context;

    explicit Moves(AppLifecycle& lifecycle) {
        QObject::connect(&lifecycle, &AppLifecycle::didEnterBackground, &context,
                         [this] { seen.emplace_back("background"); });
        QObject::connect(&lifecycle, &AppLifecycle::willEnterForeground, &context,
                         [this] { seen.emplace_back("foreground"); });
    }
};

TEST(QtAppLifecycle, AnnouncesOnlyMovesBetweenBackgroundAndForeground) {
    QtAppLifecycle lifecycle;
    Moves moves(lifecycle);
    // The platform's state changes, as the application object reports them.
    for (const Qt::ApplicationState state :
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationSuspended,
          Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationSuspended})
        emit qGuiApp->applicationStateChanged(state);
    // Seven reported states give three moves, as a state on the same side as the one before adds
    // nothing.
    EXPECT_THAT(moves.seen, ElementsAre("background", "foreground", "background"));
}

// On a desktop the window tells: minimised or closed is the background, shown again the foreground.
TEST(QtAppLifecycle, TheWindowMinimisedOrClosedIsTheBackground) {
    QtAppLifecycle lifecycle;
    QWindow window;
    window.resize(200, 100);
    window.show();
    lifecycle.follow(window);
    // Observed from here on, so anything announced while the window was first shown is not
    // recorded.
    Moves moves(lifecycle);
    window.setWindowStates(Qt::WindowMinimized);
    window.setWindowStates(Qt::WindowNoState);
    window.close();
    EXPECT_THAT(moves.seen, ElementsAre("background", "foreground", "background"));
}

TEST(ManualAppLifecycle, RepeatedMovesAreAnnouncedOnce) {
    ManualAppLifecycle lifecycle;
    Moves moves(lifecycle);
    // Already in the foreground at the start, so this first call is silent.
    lifecycle.enterForeground();
    lifecycle.enterBackground();
    lifecycle.enterBackground();
    lifecycle.enterForeground();
    EXPECT_THAT(moves.seen, ElementsAre("background", "foreground"));
}

}  // namespace
}  // namespace ventaro
