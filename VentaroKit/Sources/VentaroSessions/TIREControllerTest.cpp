/*
 * Drives the controller with simulated trainer readings 20 ms apart and checks its phase, test and
 * trace after each step. A session here is start(), ten steady ambient readings for the zero, then
 * breaths made of low readings followed by ambient ones. The cases cover resting, finishing,
 * stopping, restarting, losing the trainer and destroying the controller while readings still
 * arrive.
 */
#include "VentaroSessions/TIREController.h"

#include <memory>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAreArray;

constexpr double effort = 30;  // hPa below the ambient pressure while breathing in

class TIREControllerTest : public TrainingControllerFixture {
protected:
    // Connects only after the controller member is built, since members are initialised before
    // this body runs.
    TIREControllerTest() { connectTrainer(); }

    void startAndZero() {
        controller.start();
        ASSERT_EQ(controller.phase(), GamePhase::zeroing);
        zero();
        ASSERT_EQ(controller.phase(), GamePhase::running);
    }
    // One maximal breath of a second, then the release that ends it.
    void breathe() {
        // Fifty readings at 20 ms make the second of effort; the twenty ambient ones, 0.4 s, let
        // the test see the breath end and enter its rest.
        send(ambient - effort, 50);
        send(ambient, 20);
    }
    bool resting() const { return std::holds_alternative<TIRETest::Resting>(controller.test().phase()); }

    TIREController controller{*trainer};
};

TEST_F(TIREControllerTest, ANewControllerIsIdle) {
    EXPECT_EQ(controller.phase(), GamePhase::idle);
    EXPECT_EQ(controller.test().phase(), TIRETest::Phase{TIRETest::Ready{0}});
    EXPECT_TRUE(controller.trace().points().empty());
    EXPECT_EQ(controller.trace().window(), 12);
    // The controller subscribes in start(), not in its constructor, so these readings leave the
    // test's clock at 0.
    send(ambient - effort, 5);  // nothing is subscribed yet
    EXPECT_EQ(controller.test().now(), 0);
}

TEST_F(TIREControllerTest, SamplesReachTheTestFromTheEndOfTheZeroing) {
    int phaseChanges = 0;
    QObject::connect(&controller, &TIREController::phaseChanged, [&] { ++phaseChanges; });
    controller.start();
    send(ambient - effort, 5);  // unsteady: still zeroing
    // The five low readings don't count towards the zero. Nine steady ones are one short, and the
    // tenth below completes it.
    send(ambient, 9);
    EXPECT_EQ(controller.phase(), GamePhase::zeroing);
    EXPECT_TRUE(controller.trace().points().empty());
    send(ambient);
    EXPECT_EQ(controller.phase(), GamePhase::running);
    // One change to zeroing and one to running; the readings in between emit none.
    EXPECT_EQ(phaseChanges, 2);
    // The reading that completes the zero isn't passed on as a sample, so the test's clock starts
    // with the next one, at 0.02 s.
    EXPECT_EQ(controller.test().now(), 0);

    send(ambient - effort);
    EXPECT_NEAR(controller.test().now(), 0.02, 1e-6);
    ASSERT_EQ(controller.trace().points().size(), 1u);
    // Pressure is relative to the zero and negative while breathing in: -30 times the factor gives
    // about -30.59.
    EXPECT_NEAR(controller.trace().points()[0].pressure, -effort * 1.01974428892, 1e-6);
    EXPECT_EQ(controller.test().phase(), TIRETest::Phase{TIRETest::Breathing{0}});
}

TEST_F(TIREControllerTest, TheTraceStandsStillWhileTheTestRests) {
    startAndZero();
    breathe();
    ASSERT_TRUE(resting());
    ASSERT_EQ(controller.test().breaths().size(), 1u);
    // A copy, because the reference returned by trace() would follow later changes and the
    // comparison would prove nothing.
    const LiveTrace trace = controller.trace();
    const double before = controller.test().now();
    // Ten readings advance the test by 0.2 s. Their effort would count as a breath outside a rest,
    // but here the number of breaths stays at one.
    send(ambient - effort, 10);  // the test sees them, the chart does not
    EXPECT_NEAR(controller.test().now(), before + 0.2, 1e-6);
    EXPECT_THAT(controller.trace().points(), ElementsAreArray(trace.points()));
    EXPECT_TRUE(resting());
    EXPECT_EQ(controller.test().breaths().size(), 1u);

    controller.skipRest();
    // The number in the phase counts from 0, so after one breath the test is ready for breath 1.
    EXPECT_EQ(controller.test().phase(), TIRETest::Phase{TIRETest::Ready{1}});
    send(ambient);
    EXPECT_EQ(controller.trace().points().size(), trace.points().size() + 1);
}

TEST_F(TIREControllerTest, SkippingARestOutsideARestChangesNothing) {
    int testChanges = 0;
    QObject::connect(&controller, &TIREController::testChanged, [&] { ++testChanges; });
    controller.skipRest();  // ready
    startAndZero();
    // Zeroing and sampling emit testChanged themselves, so the count restarts before each skip
    // that is checked.
    testChanges = 0;
    controller.skipRest();
    EXPECT_EQ(controller.test().phase(), TIRETest::Phase{TIRETest::Ready{0}});
    send(ambient - effort, 10);
    testChanges = 0;
    controller.skipRest();  // breathing
    EXPECT_EQ(controller.test().phase(), TIRETest::Phase{TIRETest::Breathing{0}});
    EXPECT_EQ(testChanges, 0);
}

TEST_F(TIREControllerTest, SixBreathsFinishTheTestAndEndTheReadings) {
    startAndZero();
    for (int i = 0; i < TIRETest::breathCount; ++i) {
        EXPECT_EQ(controller.phase(), GamePhase::running);
        breathe();
        // Without the skip the next effort would fall into the rest and not be counted. After the
        // sixth breath the test is finished rather than resting, so the call does nothing.
        controller.skipRest();
    }
    EXPECT_TRUE(controller.test().isFinished());
    EXPECT_EQ(controller.phase(), GamePhase::finished);
    EXPECT_EQ(controller.test().breaths().size(), 6u);
    EXPECT_GT(controller.test().totalSMIP(), 0);

    const TIRETest finished = controller.test();
    const std::size_t points = controller.trace().points().size();
    send(ambient - effort, 20);  // no longer delivered
    EXPECT_EQ(controller.test().now(), finished.now());
    EXPECT_EQ(controller.trace().points().size(), points);
    // Stopping a finished session must not turn it back to idle.
    controller.stop();
    EXPECT_EQ(controller.phase(), GamePhase::finished);
}

TEST_F(TIREControllerTest, StoppingKeepsWhatWasRecorded) {
    struct Case {
        const char* when;
        int zeroReadings;
        int breaths;
        bool halfABreath;
        GamePhase after;
    };
    // Five readings leave the zeroing incomplete, ten complete it. Only a completed breath leads
    // to finished; the 0.6 s of effort in the mid-breath case is not one. All cases share one
    // controller, so each start() must also clear what the previous case left.
    for (const Case& c : std::vector<Case>{{"zeroing", 5, 0, false, GamePhase::idle},
                                           {"running", 10, 0, false, GamePhase::idle},
                                           {"mid-breath", 10, 0, true, GamePhase::idle},
                                           {"after a breath", 10, 1, false, GamePhase::finished},
                                           {"resting after two", 10, 2, false, GamePhase::finished}}) {
        SCOPED_TRACE(c.when);
        controller.start();
        send(ambient, c.zeroReadings);
        for (int i = 0; i < c.breaths; ++i) {
            breathe();
            // The last breath's rest is not skipped, so stop() is also tried while the test rests.
            if (i + 1 < c.breaths) controller.skipRest();
        }
        if (c.halfABreath) send(ambient - effort, 30);
        controller.stop();
        EXPECT_EQ(controller.phase(), c.after);
        const double now = controller.test().now();
        send(ambient - effort, 5);
        EXPECT_EQ(controller.test().now(), now);
    }
}

TEST_F(TIREControllerTest, StoppingWhenIdleOrFinishedStillClearsTheReadingCallback) {
    for (bool played : {false, true}) {
        SCOPED_TRACE(played);
        if (played) {
            startAndZero();
            breathe();
            controller.stop();
            ASSERT_EQ(controller.phase(), GamePhase::finished);
        }
        int delivered = 0;
        // Takes the place of the controller's own callback, so a count of 0 shows that stop()
        // clears the callback even when no session is under way.
        trainer->setOnReading([&](const PressureReading&) { ++delivered; });
        controller.stop();
        EXPECT_EQ(controller.phase(), played ? GamePhase::finished : GamePhase::idle);
        send(ambient);
        EXPECT_EQ(delivered, 0);
    }
}

TEST_F(TIREControllerTest, StartingAgainBeginsAFreshTest) {
    startAndZero();
    breathe();
    controller.stop();
    const int lastPoint = controller.trace().points().back().id;

    controller.start();
    EXPECT_EQ(controller.phase(), GamePhase::zeroing);
    EXPECT_TRUE(controller.test().breaths().empty());
    EXPECT_TRUE(controller.trace().points().empty());
    EXPECT_EQ(controller.trace().lowestPressure(), 0);
    zero();
    send(ambient);
    EXPECT_NEAR(controller.test().now(), 0.02, 1e-6);  // a new time origin
    // Point ids go on counting across a reset, so a point of the new test never shares an id with
    // one of the old.
    EXPECT_EQ(controller.trace().points().front().id, lastPoint + 1);
}

TEST_F(TIREControllerTest, ALostTrainerLeavesTheTestWaiting) {
    startAndZero();
    breathe();
    dropTrainer();
    // No readings arrive during the wait, and nothing but readings could move the session on, so
    // the phase and the rest stay as they were.
    wait(5);
    EXPECT_EQ(controller.phase(), GamePhase::running);
    EXPECT_TRUE(resting());
    controller.stop();
    EXPECT_EQ(controller.phase(), GamePhase::finished);

    connectTrainer();  // nothing reconnects it for this session
    controller.start();
    dropTrainer();
    wait(5);
    EXPECT_EQ(controller.phase(), GamePhase::zeroing);
    controller.stop();
    EXPECT_EQ(controller.phase(), GamePhase::idle);
}

// Has no expectations: it passes if the callbacks left on the trainer do nothing once their
// controller is destroyed. The fixture's own controller is never started here, so it takes no
// part.
TEST_F(TIREControllerTest, ReadingsAfterTheControllerIsGoneAreDropped) {
    auto owned = std::make_unique<TIREController>(*trainer);
    owned->start();
    zero();
    owned.reset();
    send(ambient - effort, 5);
}

}  // namespace
}  // namespace ventaro
