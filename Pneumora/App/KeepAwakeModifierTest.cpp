/*
 * Drives the modifier through appearing, changes and leaving against a recording idle timer, then
 * compares the exact sequence of values sent, so a missing or repeated call fails as well as a
 * wrong one.
 */
#include "Pneumora/App/KeepAwakeModifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroPlatform/RecordingIdleTimer.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(KeepAwakeModifier, FollowsTheSessionFromAppearingToLeaving) {
    const struct {
        const char* what;
        bool initial;
        std::vector<bool> changes;  // values given to `active` after appearing
        // In the first case appear() sends false, the two changes send true and false, and
        // disappear() adds its own false: four entries.
        std::vector<bool> expected;  // what the idle timer was told, leaving included
    } cases[] = {
        {"a session that starts later", false, {true, false}, {false, true, false, false}},
        {"a running session left while running", true, {}, {true, false}},
        {"equal values are no change", true, {true, true}, {true, false}},
        {"a session that pauses and resumes", true, {false, true}, {true, false, true, false}},
    };
    for (const auto& c : cases) {
        RecordingIdleTimer timer;
        KeepAwakeModifier modifier(timer, c.initial);
        modifier.appear();
        for (const bool value : c.changes) modifier.setActive(value);
        modifier.disappear();
        EXPECT_EQ(timer.calls, c.expected) << c.what;
    }
}

TEST(KeepAwakeModifier, ChangesBeforeAppearingOrAfterLeavingAreOnlyRemembered) {
    RecordingIdleTimer timer;
    KeepAwakeModifier modifier(timer);
    int notifications = 0;
    QObject::connect(&modifier, &KeepAwakeModifier::activeChanged, [&] { ++notifications; });

    modifier.setActive(true);
    EXPECT_THAT(timer.calls, IsEmpty());
    modifier.appear();
    modifier.disappear();
    modifier.setActive(false);
    EXPECT_THAT(timer.calls, ElementsAre(true, false));
    // Both setActive() calls change the value and notify, though neither reached the timer, which
    // saw just the true of appear() and the false of disappear().
    EXPECT_EQ(notifications, 2);
}

}  // namespace
}  // namespace ventaro
