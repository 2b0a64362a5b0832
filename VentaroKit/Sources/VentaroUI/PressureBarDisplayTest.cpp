/*
 * Tests the pressure bar from two sides. Some tests run make() on a pacer with a breath-in target
 * at half strength and a short trace, and check the normalised values, colours and texts. Others
 * fill in the fields by hand or call the static methods, so geometry and speech are checked
 * without a pacer. Trace pressures are in cmH₂O, while the target and spokenValueOf() use hPa.
 */
#include "VentaroUI/PressureBarDisplay.h"

#include <gtest/gtest.h>

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/LiveDisplayTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using D = Exercise::Direction;

// A breath-in phase aiming at half the breath-in strength (−37.5 hPa without a lung test).
Exercise halfBreathIn() { return exerciseOf({{std::nullopt, {timedSegment(D::in, 4000, 0.5)}}}, Exercise::Display::bar); }

TEST(PressureBarDisplay, ABreathInBeyondTheTargetIsReached) {
    const BreathPacer pacer = pacerFor(halfBreathIn());
    ASSERT_TRUE(pacer.targetPressure().has_value());
    // The factor turns hPa into cmH₂O: 0.6 of 75 hPa is 45 hPa, stored as about −45.9 and shown as
    // 46. The target of 37.5 hPa is about 38.2 cmH₂O, shown as 38.
    const PressureBarDisplay display = PressureBarDisplay::make(pacer, traceOf({{1, -0.6 * 75 * 1.01974428892}}));
    EXPECT_NEAR(display.live, 0.6, 1e-9);
    EXPECT_NEAR(display.target, 0.5, 1e-9);
    EXPECT_TRUE(display.reached);
    EXPECT_EQ(display.barColor, ColorRoles::color("green"));
    EXPECT_EQ(display.targetColor, ColorRoles::color("green"));
    EXPECT_EQ(display.pressureText, "46 cmH₂O");
    EXPECT_EQ(display.directionText, "Breath-in");
    EXPECT_EQ(display.targetText, "Target 38 cmH₂O");
    EXPECT_EQ(display.spokenValue,
              "46 centimeters of water, breath-in, target 38 centimeters of water, reached");
    EXPECT_TRUE(display.chart.hasTarget);
}

TEST(PressureBarDisplay, ABreathOutDoesNotReachABreathInTarget) {
    // The same strength as in the test above but with the opposite sign, so only the direction
    // keeps the target from being reached.
    const PressureBarDisplay display = PressureBarDisplay::make(pacerFor(halfBreathIn()), traceOf({{1, 0.6 * 75 * 1.01974428892}}));
    EXPECT_NEAR(display.live, -0.6, 1e-9);
    EXPECT_FALSE(display.reached);
    EXPECT_EQ(display.barColor, ColorRoles::color("accent"));
    EXPECT_EQ(display.directionText, "Breath-out");
}

// The reading keeps the width of the widest one: every reading a breath gives has no more digits.
TEST(PressureBarDisplay, TheWidestReadingHasTheMostDigitsOfAnyBreath) {
    const QString widest = PressureBarDisplay::widestPressureText();
    EXPECT_EQ(widest, "999 cmH₂O");
    // Covers both signs, since −150 must read 150 without a minus, and 999.4, which still rounds
    // down to three digits. Length is counted in characters, not in drawn width.
    for (const double cmH2O : {0.0, -6.0, 12.0, -150.0, 300.0, 999.4}) {
        const PressureBarDisplay display = PressureBarDisplay::make(pacerFor(halfBreathIn()), traceOf({{1, cmH2O}}));
        EXPECT_LE(display.pressureText.size(), widest.size()) << display.pressureText.toStdString();
        EXPECT_TRUE(display.pressureText.endsWith(QStringLiteral(" cmH₂O")));
    }
}

TEST(PressureBarDisplay, AnEmptyTraceIsNoPressureAndABarTwoHighAtTheMiddle) {
    const PressureBarDisplay display = PressureBarDisplay::make(pacerFor(halfBreathIn()), LiveTrace(10));
    EXPECT_EQ(display.live, 0);
    EXPECT_EQ(display.directionText, "No pressure");
    // The width is 96 less 10 on each side. The height would be 0 and is raised to 2, growing down
    // from the middle at 100.
    EXPECT_EQ(display.bar(96, 200), QRectF(10, 100, 76, 2));
}

TEST(PressureBarDisplay, GeometryOfTheZoneLineAndBar) {
    PressureBarDisplay display;
    display.hasTarget = true;
    display.target = 0.5;
    display.live = 0.6;
    // Half the height is 100, so target 0.5 puts the level at 50; the line starts 1.5 above it, at
    // 48.5.
    EXPECT_EQ(display.zone(96, 200), QRectF(0, 0, 96, 50));
    EXPECT_EQ(display.targetLine(96, 200), QRectF(0, 48.5, 96, 3));
    EXPECT_EQ(display.bar(96, 200), QRectF(10, 40, 76, 60));
    display.target = -1;
    display.live = -0.25;
    // A target of −1 has its level at the very bottom, which leaves a zone of no height.
    EXPECT_EQ(display.zone(96, 200), QRectF(0, 200, 96, 0));
    EXPECT_EQ(display.bar(96, 200), QRectF(10, 100, 76, 25));
    display.hasTarget = false;
    // target is still −1 here: hasTarget alone decides whether there is a zone.
    EXPECT_TRUE(display.zone(96, 200).isNull());
}

TEST(PressureBarDisplay, SpokenWithoutATarget) {
    // −0.4 hPa is about −0.41 cmH₂O, which is spoken as no pressure rather than as a breath in.
    EXPECT_EQ(PressureBarDisplay::spokenValueOf(-0.4, std::nullopt, false), "No pressure");
    EXPECT_EQ(PressureBarDisplay::spokenValueOf(12, std::nullopt, false), "12 centimeters of water, breath-out");
}

}  // namespace
}  // namespace ventaro
