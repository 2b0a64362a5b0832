/*
 * Checks both flow laws against formulas written out with their coefficients, using a zero of 1000
 * hPa in most cases so that 990 is a breath in and 1010 a breath out. Further tests cover the dead
 * bands, unknown dial values, NaN, and changes of zero or dial on a live model.
 */
#include "VentaroCore/FlowModel.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

struct Case {
    double pressure;
    double flow;
};

void expectFlows(const FlowModel& model, const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_NEAR(model.flow(c.pressure), c.flow, 1e-12) << c.pressure;
}

// At 999.5 the difference is exactly 0.5 and the band excludes its edge, so the flow is already
// that of the full law. The ZeroPoint cutoff of 0 plays no part here.
TEST(FlowModel, Firmware2SquareRootLawWithFixedDeadBand) {
    const FlowModel model("2", std::nullopt, ZeroPoint{1000, 0}, DialSetting{"F", "1"});
    expectFlows(model, {
                           {1000, 0},
                           {1000.4, 0},  // inside the 0.5 hPa band
                           {999.6, 0},
                           {990, std::sqrt(0.0052698318 * (10 + 1.9154316e-15))},     // in: letter F
                           {1010, -std::sqrt(0.091511898 * (10 + 3.25553551e-19))},   // out: digit 1
                           {999.5, std::sqrt(0.0052698318 * (0.5 + 1.9154316e-15))},  // band edge flows
                       });
    // Rounded results guard against an error shared by the formula above and the code: the root of
    // 0.0527 is about 0.2296.
    EXPECT_NEAR(model.flow(990), 0.2296, 1e-4);
    EXPECT_NEAR(model.flow(1010), -0.9566, 1e-4);
}

// A cutoff of 20 hPa would swallow this difference of 10 if firmware 2 heeded it.
TEST(FlowModel, Firmware2DeadBandIgnoresTheZerosCutoff) {
    const FlowModel model("2", "Stride", ZeroPoint{1000, 20}, DialSetting{"F", "1"});
    EXPECT_GT(model.flow(990), 0);
}

// Zero, dial and firmware are the same for both models, so the different flows can only come from
// the device name. Letter B sets the breath in, digit 2 the breath out.
TEST(FlowModel, VexolindUsesItsOwnTable) {
    const ZeroPoint zero{1000, 0.5};
    const DialSetting dial{"B", "2"};
    const FlowModel stride("2", "Stride 2", zero, dial);
    const FlowModel vexolind("2", "VEXOLIND", zero, dial);
    EXPECT_NEAR(stride.flow(990), std::sqrt(0.0328319704 * (10 + 2.3044426800000003e-15)), 1e-12);
    EXPECT_NEAR(vexolind.flow(990), std::sqrt(0.0315546169 * (10 + 1.57077983e-26)), 1e-12);
    EXPECT_NEAR(vexolind.flow(1010), -std::sqrt(0.030076859200000004 * (10 + 2.8533330399999997e-16)), 1e-12);
}

// At 999.4 the root term is about 34.6 × 0.00865 = 0.30, less than the 0.59 that a takes away, so
// the result is negative and becomes 0. The 0.6 hPa difference alone would have passed the cutoff.
TEST(FlowModel, Firmware1OffsetLawWithTheZerosCutoff) {
    const FlowModel model("1", std::nullopt, ZeroPoint{1000, 0.5}, DialSetting{"A", "1"});
    expectFlows(
        model,
        {
            {1000.3, 0},  // inside the cutoff
            {990, -0.5855727244758826 + std::sqrt(1000.0 * 1000 - 990 * 990) * 0.008651681241922246},
            {1010, -(-0.2149340118588216 + std::sqrt(1010.0 * 1010 - 1000 * 1000) * 0.0053579444106861005)},
            {999.4, 0},  // outside the cutoff, but below the negative a
        });
    EXPECT_NEAR(model.flow(990), 0.635, 1e-3);
}

TEST(FlowModel, Firmware1DeadBandIsTheZerosCutoff) {
    const DialSetting dial{"A", "1"};
    EXPECT_GT(FlowModel("1", std::nullopt, ZeroPoint{1000, 0.5}, dial).flow(990), 0);
    EXPECT_EQ(FlowModel("1", std::nullopt, ZeroPoint{1000, 15}, dial).flow(990), 0);
    // A major version other than "2" obeys the zero's cutoff as well.
    EXPECT_EQ(FlowModel("3", std::nullopt, ZeroPoint{1000, 15}, dial).flow(990), 0);
}

// Table keys are case-sensitive: "f" finds nothing for the breath in, while digit "1" still serves
// the breath out.
TEST(FlowModel, DialThatIsNoTableKeyGivesNoFlowInItsDirection) {
    const FlowModel model("2", std::nullopt, ZeroPoint{1000, 0.5}, DialSetting{"f", "1"});
    EXPECT_EQ(model.flow(990), 0);
    EXPECT_LT(model.flow(1010), 0);
}

TEST(FlowModel, NonFiniteValuesGiveNoFlow) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const FlowModel model("2", std::nullopt, ZeroPoint{1000, 0.5}, DialSetting{"F", "1"});
    // NaN passes the band check, as d < 0.5 is false for it, and is stopped only by the final test
    // for a positive flow.
    EXPECT_EQ(model.flow(nan), 0);
    // With a NaN zero and cutoff, even a normal reading has no usable difference.
    const FlowModel unzeroed("1", std::nullopt, ZeroPoint{nan, nan}, DialSetting{"A", "1"});
    EXPECT_EQ(unzeroed.flow(990), 0);
}

TEST(FlowModel, SampleIsRelativeToTheZero) {
    FlowModel model("2", std::nullopt, ZeroPoint{1000, 0.5}, DialSetting{"F", "1"});
    EXPECT_EQ(model.sample(1000, 3.5), (BreathSample{3.5, 0, 0, 0}));

    const BreathSample in = model.sample(990, 1.25);
    EXPECT_EQ(in.time, 1.25);
    EXPECT_EQ(in.pressure, -10);
    EXPECT_EQ(in.flow, model.flow(990));
    // Pressure is -10 and flow positive, yet power is positive; breathing out below swaps both
    // signs and power stays positive.
    EXPECT_DOUBLE_EQ(in.power, 10 * model.flow(990));

    const BreathSample out = model.sample(1010, 2);
    EXPECT_LT(out.flow, 0);
    EXPECT_GT(out.power, 0);
}

TEST(FlowModel, ZeroAndDialCanChange) {
    FlowModel model("2", std::nullopt, ZeroPoint{1000, 0.5}, DialSetting{"F", "1"});
    EXPECT_EQ(model.firmwareMajor(), "2");
    // Compares addresses: without a device name, firmware 2 uses the shared stride2 table itself.
    EXPECT_EQ(&model.constants(), &DeviceConstants::stride2);

    // The new zero takes effect at once: 990, a breath in before, is now the resting pressure, and
    // 980 reads as -10.
    model.setZero(ZeroPoint{990, 0.5});
    EXPECT_EQ(model.flow(990), 0);
    EXPECT_EQ(model.sample(980, 0).pressure, -10);

    // Fails if setDial leaves the cached coefficients of letter F in place. The difference is
    // again 10 hPa, so only the dial changes the flow.
    model.setDial(DialSetting{"A", "6"});
    EXPECT_NEAR(model.flow(980), std::sqrt(0.0800801905 * (10 + 1.04654337e-17)), 1e-12);
}

}  // namespace
}  // namespace ventaro
