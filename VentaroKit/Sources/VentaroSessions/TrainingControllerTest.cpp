#include "VentaroSessions/TrainingController.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/FlowModel.h"
#include "VentaroCore/Units.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace training_controller_test {

using namespace fixtures;
using Phase = TrainingController::Phase;
using Direction = BreathEntry::Direction;

constexpr double c = Units::joulesPerCmH2OLitre;

class TrainingSessionTest : public TrainingControllerFixture {
protected:
    // The flow of the scripted trainer at a pressure, once zeroed at the ambient pressure.
    static double flowAt(double hPa) {
        return FlowModel("1", "Ventaro Air 0042", ZeroPoint{ambient, 0.5}, DialSetting{"C", "3"}).flow(hPa);
    }
};

// The exercise breathes in 4.01 s and out 4.01 s, twice. With a reading every 20 ms the pacer's
// time starts at the first reading after the zeroing, and each segment ends on the first reading
// past its length: the first after 202 readings, each later one after 201 (k counts the readings
// after the zeroing, the session time of reading k is 20 k ms). The user follows the exercise
// breathing at ±5 hPa, except for the last 51 readings, which breathe in during the last
// breath-out segment: past its first 2 s, so they count as bad.
TEST_F(TrainingSessionTest, ARunFromZeroingToItsResult) {
    connectTrainer();
    Exercise exercise = inOutExercise();
    exercise.workTarget = PerLevel(0.1);
    auto controller = makeController(exercise, 60, {4.0, 80.0, 100.0});
    controller->start();
    EXPECT_EQ(controller->phase(), Phase::zeroing);

    zero();
    EXPECT_EQ(controller->phase(), Phase::running);
    EXPECT_FALSE(controller->zeroWasUnstable());
    EXPECT_EQ(controller->instruction(), "BREATHE IN");
    EXPECT_EQ(controller->instructionLength(), 4.01);

    send(995, 202);  // k 1…202: in
    EXPECT_EQ(controller->instruction(), "BREATHE OUT");
    EXPECT_EQ(controller->instructionIndex(), 1);
    send(1005, 201);  // 203…403: out
    send(995, 201);   // 404…604: in
    send(1005, 150);  // 605…754: out
    send(995, 50);    // 755…804: in, though the segment asks for out
    EXPECT_EQ(controller->phase(), Phase::running);
    send(995);  // 805 ends the exercise
    ASSERT_EQ(controller->phase(), Phase::finished);
    ASSERT_TRUE(controller->result());
    const TrainingResult& result = *controller->result();

    const double in = flowAt(995);
    const double out = std::fabs(flowAt(1005));
    ASSERT_GT(in, 0.1);
    ASSERT_GT(out, 0.1);

    EXPECT_NEAR(result.totalTime, 16.08, 1e-6);
    // Good: 202 + 201 + 201 + 150; bad: the last 51.
    EXPECT_DOUBLE_EQ(*result.compliance, 754.0 / 805.0);
    EXPECT_EQ(result.quality(), BreathingQuality::good);
    EXPECT_EQ(result.breathCount, 4);  // the last breath in is still open
    EXPECT_NEAR(result.maxInhalePressure, 5, 1e-9);
    // Every reading has flow: 454 breathing in, 351 breathing out, all at 5 hPa.
    EXPECT_NEAR(*result.averagePower, 5 * (454 * in + 351 * out) / 805, 1e-9);

    // Breath-work of a breath in: its first step integrates from zero over 20 ms, then 200 steps.
    const double averageWork = (2.5 * 10 * in + 200 * 5 * 20 * in) / 1000 * c;
    EXPECT_NEAR(*result.averageWork, averageWork, averageWork * 1e-5);
    const double strength = 80 + 80 / 99.1 * 17.5;
    const double targetWork = strength * 21.4 / 38.9 * 4 * c * 0.1;
    EXPECT_NEAR(*result.targetWork, targetWork, 1e-12);
    EXPECT_EQ(result.score, std::lround(std::min(100.0, 100 * averageWork / targetWork)));
    EXPECT_EQ(result.grade(), result.score >= 70 ? "Good" : result.score >= 50 ? "Fair" : "Poor");

    // Breaths: start and length in s from first to last reading with flow, volume in L.
    struct Breath {
        Direction direction;
        double start, duration, volume, flow, work;
    };
    const std::vector<Breath> breaths = {
        {Direction::breathIn, 0.02, 4.02, 4.02 * in, in, 20.1 * in * c},
        {Direction::breathOut, 4.06, 4.00, 4.01 * out, out, 20.1 * out * c},
        {Direction::breathIn, 8.08, 4.00, 4.01 * in, in, 20.1 * in * c},
        {Direction::breathOut, 12.10, 2.98, 2.99 * out, out, 15.0 * out * c},
    };
    ASSERT_EQ(result.breaths.size(), breaths.size());
    for (std::size_t i = 0; i < breaths.size(); ++i) {
        const BreathEntry& entry = result.breaths[i];
        const Breath& want = breaths[i];
        EXPECT_EQ(entry.direction, want.direction) << i;
        EXPECT_NEAR(entry.start, want.start, 1e-6) << i;
        EXPECT_NEAR(entry.duration, want.duration, 1e-6) << i;
        EXPECT_NEAR(entry.volume, want.volume, 1e-6) << i;
        EXPECT_NEAR(entry.peakPressure, 5, 1e-9) << i;
        EXPECT_NEAR(entry.peakFlow, want.flow, 1e-12) << i;
        EXPECT_NEAR(entry.work, want.work, want.work * 1e-5) << i;
    }

    // One phase per segment, on the session clock: the zeroing is not part of it.
    struct ExpectedPhase {
        double start, end;
        const char* text;
        Exercise::Direction direction;
    };
    const std::vector<ExpectedPhase> phases = {
        {0.02, 4.04, "BREATHE IN", Exercise::Direction::in},
        {4.04, 8.06, "BREATHE OUT", Exercise::Direction::out},
        {8.06, 12.08, "BREATHE IN", Exercise::Direction::in},
        {12.08, 16.10, "BREATHE OUT", Exercise::Direction::out},
    };
    ASSERT_EQ(result.phases.size(), phases.size());
    for (std::size_t i = 0; i < phases.size(); ++i) {
        EXPECT_NEAR(result.phases[i].start, phases[i].start, 1e-6) << i;
        EXPECT_NEAR(result.phases[i].end, phases[i].end, 1e-6) << i;
        EXPECT_EQ(result.phases[i].text, phases[i].text) << i;
        EXPECT_EQ(result.phases[i].direction, phases[i].direction) << i;
        EXPECT_EQ(result.phases[i].round, 1) << i;
    }

    // The stored trace keeps a point every 0.1 s from the first reading: 0.02 … 16.02.
    ASSERT_TRUE(result.sessionTrace);
    ASSERT_EQ(result.sessionTrace->points.size(), 161u);
    EXPECT_NEAR(result.sessionTrace->points.front().time, 0.02, 1e-9);
    EXPECT_NEAR(result.sessionTrace->points.front().pressure, -5, 1e-9);
    EXPECT_DOUBLE_EQ(result.sessionTrace->points.front().flow, in);
    EXPECT_NEAR(result.sessionTrace->points.back().time, 16.02, 1e-6);

    // The live trace holds the last 10 s in cmH2O; its extremes cover the whole session.
    const LiveTrace& live = controller->trace();
    EXPECT_EQ(live.points().back().id, 805);
    EXPECT_NEAR(live.points().back().time, 16.10, 1e-6);
    EXPECT_GE(live.points().front().time, 16.10 - 10 - 1e-6);
    EXPECT_LE(live.points().front().time, 16.10 - 10 + 0.02 + 1e-6);
    EXPECT_NEAR(live.lowestPressure(), -5 * Units::cmH2OPerHectopascal, 1e-9);
    EXPECT_NEAR(live.highestPressure(), 5 * Units::cmH2OPerHectopascal, 1e-9);

    EXPECT_FALSE(result.heartRate);
    EXPECT_FALSE(result.oxygen);
    EXPECT_FALSE(result.perfusion);
    EXPECT_EQ(result.date, clock.now());
    EXPECT_EQ(result.dial, (DialSetting{"C", "3"}));

    // Later readings change nothing.
    send(1005, 20);
    EXPECT_EQ(*controller->result(), result);
    EXPECT_EQ(controller->trace().points().back().id, 805);
}

TEST_F(TrainingSessionTest, AZeroingThatDoesNotSettleStillStartsTheSession) {
    connectTrainer();
    auto controller = makeController(inOutExercise());
    controller->start();
    for (int i = 0; i < 29; ++i) {
        send(ambient);
        send(ambient + 1);
    }
    EXPECT_EQ(controller->phase(), Phase::zeroing);
    send(ambient);  // the 59th reading
    EXPECT_EQ(controller->phase(), Phase::zeroing);
    send(ambient + 1);  // the time-out accepts the window, spread 1 hPa
    EXPECT_EQ(controller->phase(), Phase::running);
    EXPECT_TRUE(controller->zeroWasUnstable());
}

TEST_F(TrainingSessionTest, TheLungTestSetsTheLungStateAndTheWorkTarget) {
    Exercise exercise =
        timedExercise({{Exercise::Ventilation::pressureLevel, Exercise::Direction::in, 4010, "PULL"}}, 1, 1);
    exercise.patterns[0].segments[0].intensity = PerLevel(0.5);
    exercise.workTarget = PerLevel(0.0);

    auto tested = makeController(exercise, 60, {3.5, 90.0, 110.0});
    // The breath-in strength is handed on as the positive value it was recorded as.
    EXPECT_EQ(tested->pacer().lung().maxInspiratoryPressure(), 90);
    EXPECT_EQ(tested->pacer().lung().maxExpiratoryPressure(), 110);
    EXPECT_EQ(tested->pacer().lung().vitalCapacity(), 3500);
    EXPECT_EQ(tested->pacer().targetPressure(), -45);
    EXPECT_EQ(tested->targetWork(), 0.0);  // a level without a work target

    // Without a vital capacity, or without a work target, there is no target and no score.
    EXPECT_EQ(makeController(exercise, 60, {std::nullopt, 90.0, 110.0})->targetWork(), std::nullopt);
    exercise.workTarget.reset();
    EXPECT_EQ(makeController(exercise, 60, {3.5, 90.0, 110.0})->targetWork(), std::nullopt);

    connectTrainer();
    auto untested = makeController(exercise);
    EXPECT_EQ(untested->pacer().lung().maxInspiratoryPressure(), 75);  // the lung state's default
    untested->start();
    zero();
    send(990, 100);
    send(1005, 100);
    untested->stop();
    ASSERT_TRUE(untested->result());
    EXPECT_TRUE(untested->result()->averageWork);
    EXPECT_FALSE(untested->result()->score);
    EXPECT_FALSE(untested->result()->grade());
}

TEST_F(TrainingSessionTest, ARestartDetachesTheOldControllerAndStartsAFreshOne) {
    connectTrainer();
    connectOximeter();
    auto old = makeController(inOutExercise(), 60, {4.0, 80.0, 100.0});
    old->setPersonalBest(95.0);
    old->setOximeter(oximeter.get());
    old->start();
    zero();
    send(995, 50);
    const double oldElapsed = old->elapsedSeconds();

    auto fresh = old->restarted();
    EXPECT_EQ(fresh->personalBest(), 95.0);
    EXPECT_EQ(fresh->phase(), Phase::zeroing);
    EXPECT_EQ(fresh->targetWork(), old->targetWork());
    // The old one keeps its state but hears nothing more.
    EXPECT_EQ(old->phase(), Phase::running);
    EXPECT_FALSE(old->result());

    // Stopping the replaced controller must not take the readings from its successor.
    old->stop();
    zero();
    send(995, 10);
    sendPulse(70);
    EXPECT_EQ(fresh->phase(), Phase::running);
    EXPECT_NEAR(fresh->elapsedSeconds(), 0.18, 1e-6);
    EXPECT_EQ(fresh->currentHeartRate(), 70);
    EXPECT_EQ(old->elapsedSeconds(), oldElapsed);
    EXPECT_EQ(old->currentHeartRate(), std::nullopt);
}

TEST_F(TrainingSessionTest, ReadingsAfterTheControllerIsGoneAreHarmless) {
    connectTrainer();
    auto controller = makeController(inOutExercise());
    controller->start();
    zero();
    controller.reset();
    send(995, 20);
    dropTrainer();
    clock.advance(5);
    SUCCEED();
}

}  // namespace
}  // namespace ventaro
