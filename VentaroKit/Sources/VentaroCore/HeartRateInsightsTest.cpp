#include "VentaroCore/HeartRateInsights.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

namespace HRI = HeartRateInsights;
using V = Exercise::Ventilation;
using D = Exercise::Direction;

SessionPhase hold(double start, double end) { return {start, end, "HOLD", V::hold, D::undefined, 1}; }
SessionPhase breathing(double start, double end) { return {start, end, "BREATHE", V::normal, D::in, 1}; }

// A hold with no readings at all.
HRI::Hold bare(std::int64_t number, double start, double end) {
    HRI::Hold hold;
    hold.number = number;
    hold.start = start;
    hold.end = end;
    return hold;
}

TEST(HeartRateInsights, HeartRateAroundTwoHoldsWithReadingsAtAndPastTheLimits) {
    const VitalTrace heartRate({
        {-20, 70},    // exactly 20 s before the first hold: its start value
        {30, 58},     // the first hold's low
        {60, 62},
        {90, 85},     // exactly 30 s after the first hold: still its rebound
        {90.5, 90},   // 30.5 s after: too late
        {99, 72},     // exactly 20 s before 1 s ahead of the second hold: the rest value
        {141, 50},    // 21 s into the second hold, as far from its start as 99 s
    });
    const std::vector<SessionPhase> phases = {
        hold(-5, -5),  // lasts nothing: skipped and not counted
        hold(0, 60),
        breathing(60, 120),
        hold(120, 180),
    };

    const std::vector<HRI::Hold> holds = HRI::holds(heartRate, std::nullopt, std::nullopt, phases);
    ASSERT_EQ(holds.size(), 2u);

    HRI::Hold expectedFirst = bare(1, 0, 60);
    expectedFirst.atStart = 70;
    expectedFirst.lowest = VitalSample{30, 58};
    expectedFirst.rebound = VitalSample{90, 85};
    expectedFirst.afterRest = 72;
    EXPECT_EQ(holds[0], expectedFirst);
    EXPECT_EQ(holds[0].id(), 1);
    EXPECT_EQ(holds[0].duration(), 60);
    EXPECT_EQ(holds[0].drop(), 12);
    EXPECT_EQ(holds[0].lowestAt(), 30);
    EXPECT_TRUE(holds[0].hasReadings());

    HRI::Hold expectedSecond = bare(2, 120, 180);
    expectedSecond.lowest = VitalSample{141, 50};
    EXPECT_EQ(holds[1], expectedSecond);
    EXPECT_EQ(holds[1].drop(), std::nullopt);
    EXPECT_EQ(holds[1].lowestAt(), 21);
}

TEST(HeartRateInsights, AHoldWithoutReadingsStillCounts) {
    const std::vector<SessionPhase> phases = {breathing(-10, 0), hold(0, 45)};
    const std::vector<HRI::Hold> holds = HRI::holds(VitalTrace(), VitalTrace(), VitalTrace(), phases);
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_EQ(holds[0], bare(1, 0, 45));
    EXPECT_FALSE(holds[0].hasReadings());
    EXPECT_EQ(holds[0].oxygenLag(), std::nullopt);

    EXPECT_TRUE(HRI::holds(VitalTrace({{1, 60}}), std::nullopt, std::nullopt, {breathing(0, 10)}).empty());
}

TEST(HeartRateInsights, OxygenAndPerfusionAroundEachHold) {
    const VitalTrace oxygen({
        {0, 97}, {100, 95},               // first hold: falls by exactly 2, 40 s after its end
        {200, 97}, {320, 96}, {320.5, 90},  // second: the low exactly 60 s after the end falls by 1
        {400, 98}, {430, 93},             // third: low before the end
    });
    const VitalTrace perfusion({{-3, 4.5}, {20, 2.5}, {70, 1.0}});
    const std::vector<SessionPhase> phases = {hold(0, 60), hold(200, 260), hold(400, 460)};

    const std::vector<HRI::Hold> holds = HRI::holds(VitalTrace(), oxygen, perfusion, phases);
    ASSERT_EQ(holds.size(), 3u);
    EXPECT_EQ(holds[0].oxygenAtStart, 97);
    EXPECT_EQ(holds[0].lowestOxygen, (VitalSample{100, 95}));
    EXPECT_EQ(holds[0].oxygenDrop(), 2);
    EXPECT_EQ(holds[0].oxygenLag(), 40);
    // Perfusion is looked at during the hold only.
    EXPECT_EQ(holds[0].perfusionAtStart, 4.5);
    EXPECT_EQ(holds[0].lowestPerfusion, (VitalSample{20, 2.5}));

    EXPECT_EQ(holds[1].lowestOxygen, (VitalSample{320, 96}));
    EXPECT_EQ(holds[1].oxygenDrop(), 1);
    EXPECT_EQ(holds[1].perfusionAtStart, std::nullopt);

    EXPECT_EQ(holds[2].oxygenDrop(), 5);
    EXPECT_EQ(holds[2].oxygenLag(), 0);

    EXPECT_EQ(HRI::oxygenLagHoldCount(holds), 2u);
    EXPECT_EQ(HRI::oxygenLag(holds), 40);  // of 0 and 40, the upper
}

HRI::Hold withOxygen(double atStart, double lowest, double lag) {
    HRI::Hold hold = bare(1, 0, 100);
    hold.oxygenAtStart = atStart;
    hold.lowestOxygen = VitalSample{100 + lag, lowest};
    return hold;
}

TEST(HeartRateInsights, OxygenLagIsTheUpperMedianOfTheHoldsThatLostEnough) {
    const struct {
        std::vector<HRI::Hold> holds;
        std::optional<double> lag;
        std::size_t count;
    } cases[] = {
        {{}, std::nullopt, 0},
        {{withOxygen(97, 95.5, 10)}, std::nullopt, 0},
        {{withOxygen(97, 95, 12), withOxygen(97, 90, 4), withOxygen(97, 94, 9), withOxygen(98, 96, 20)}, 12, 4},
        {{withOxygen(97, 95, 12), withOxygen(97, 90, 4), withOxygen(97, 94, 9)}, 9, 3},
        {{withOxygen(97, 95, 12), withOxygen(97, 96, 1), bare(1, 0, 10), withOxygen(97, 90, 4)}, 12, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(HRI::oxygenLag(c.holds), c.lag);
        EXPECT_EQ(HRI::oxygenLagHoldCount(c.holds), c.count);
    }
}

TEST(HeartRateInsights, BaselineIsTheMedianBeforeTheFirstHold) {
    const VitalTrace beforeHold({{-100, 60}, {-50, 70}, {-10, 65}, {30, 50}});
    EXPECT_EQ(HRI::baseline(beforeHold, {breathing(-100, 0), hold(0, 60)}), 65);
    // The hold's start is included; a zero-length first hold still marks where the rest ends.
    const VitalTrace throughStart({{-100, 60}, {-50, 70}, {-10, 65}, {0, 80}, {30, 50}});
    EXPECT_EQ(HRI::baseline(throughStart, {hold(0, 0), hold(10, 60)}), 67.5);

    EXPECT_EQ(HRI::baseline(VitalTrace({{5, 60}, {20, 55}}), {hold(0, 60)}), std::nullopt);
    EXPECT_EQ(HRI::baseline(beforeHold, {breathing(0, 60)}), 62.5);
    EXPECT_EQ(HRI::baseline(VitalTrace(), {}), std::nullopt);
}

}  // namespace
}  // namespace ventaro
