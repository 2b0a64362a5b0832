/*
 * Plays made-up pressure samples into TIRETest and checks the phase, the recorded breaths and the
 * rest clock that come out. The test object knows no time but the one passed with a sample, so a
 * 60 s rest passes in one call. Whole breaths go through breathe, whose return value is the time
 * of the sample that ended the breath, and the rest is counted from there. A test that wants
 * another breath must first let the rest run out or call skipRest, because pressure during a rest
 * starts nothing.
 */
#include "VentaroCore/TIRETest.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace tire_test_test {

constexpr double c = 1.01974428892;  // hPa → cmH₂O
constexpr double step = 0.125;       // s; exact in binary, so sample times add up exactly

using Ready = TIRETest::Ready;
using Breathing = TIRETest::Breathing;
using Resting = TIRETest::Resting;
using Finished = TIRETest::Finished;

// Holds `pressure` from `start` for `length` seconds, then releases to 0 hPa until the release
// has lasted 0.3 s. Returns the time of the last sample.
double breathe(TIRETest& test, double start, double pressure, double length) {
    // Samples lie at start, start + step and so on, with the end left out: 1 s at 0.125 s gives 8
    // samples. The first released sample then falls exactly at start + length, so the recorded
    // duration equals length.
    double t = start;
    for (; t < start + length; t += step) test.update(pressure, t);
    const double released = t;
    for (; t - released < TIRETest::endHold; t += step) test.update(0, t);
    // The loop above covers 0, 0.125 and 0.25 s after the release; this sample at 0.375 s is the
    // first past endHold and ends the breath.
    test.update(0, t);
    return t;
}

TEST(TIRETest, Constants) {
    EXPECT_EQ(TIRETest::breathCount, 6);
    EXPECT_EQ(TIRETest::rests, (std::array<double, 5>{60, 30, 15, 10, 5}));
    EXPECT_EQ(TIRETest::dial(), (DialSetting{"F", "1"}));
}

TEST(TIRETest, ShallowPressureNeverStartsABreath) {
    TIRETest test;
    for (int i = 0; i < 20; ++i) test.update(-0.5, i * step);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Ready{0}});
    // The clock follows the samples even when no breath runs: the last of 20 is at 19 × 0.125 =
    // 2.375 s.
    EXPECT_EQ(test.now(), 19 * step);
}

TEST(TIRETest, BreathStartsAtTheFirstLeadSample) {
    TIRETest test;
    test.update(-2, 0.0);
    test.update(-4, 0.1);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Ready{0}});
    // -2 and -4 lie between the two thresholds, so they are held as lead; -6 is the first sample
    // below -5 and turns them into the start of the breath.
    test.update(-6, 0.2);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Breathing{0}});
    EXPECT_NEAR(test.currentPeak(), 6.118, 1e-3);
    // Two trapezoids, 0.1 s wide each: means of 3 and 5 hPa give 0.3 + 0.5 = 0.8 hPa·s, times c is
    // 0.8158 cmH₂O·s.
    EXPECT_NEAR(test.currentSMIP(), 0.1 * (2 * c + 4 * c) * 0.5 + 0.1 * (4 * c + 6 * c) * 0.5, 1e-12);
    EXPECT_NEAR(test.currentSMIP(), 0.8158, 1e-4);

    // Released at 0.5: the recorded breath lasted from the first lead sample.
    for (double t : {0.3, 0.4}) test.update(-8, t);
    for (double t : {0.5, 0.6, 0.7, 0.8}) test.update(0, t);
    ASSERT_EQ(test.breaths().size(), 1u);
    // Counted from 0.0, not from the crossing at 0.2. A breath of exactly minimumDuration is kept,
    // as shorter ones alone are dropped; without the lead it would last 0.3 s and be lost.
    EXPECT_DOUBLE_EQ(test.breaths()[0].duration, 0.5);
}

TEST(TIRETest, LeadStartsAgainAfterAShallowSample) {
    TIRETest test;
    test.update(-3, 0.0);
    test.update(-0.5, 0.1);
    test.update(-6, 0.2);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Breathing{0}});
    // The -3 sample was forgotten at -0.5, so the breath begins with the -6 sample alone, and one
    // sample encloses no area.
    EXPECT_EQ(test.currentSMIP(), 0);
    EXPECT_DOUBLE_EQ(test.currentPeak(), 6 * c);
}

TEST(TIRETest, InterruptedReleaseDoesNotEndTheBreath) {
    TIRETest test;
    test.update(-10, 0);
    test.update(0, 1.0);
    test.update(0, 1.125);
    test.update(0, 1.25);    // 0.25 s above the end threshold
    test.update(-1, 1.375);  // -1 is not above it
    // The hold starts anew here: 1.75 is 0.25 s later and still too early, although the first
    // release was 0.75 s ago.
    test.update(0, 1.5);
    test.update(0, 1.75);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Breathing{0}});
    test.update(0, 1.8125);  // 0.3125 s since 1.5
    // The rest runs from the sample that ended the breath, while the duration below stops at 1.5,
    // where the lasting release began.
    EXPECT_EQ(test.phase(), (TIRETest::Phase{Resting{0, 1.8125 + 60}}));
    EXPECT_DOUBLE_EQ(test.breaths()[0].duration, 1.5);
}

TEST(TIRETest, ShortBreathIsDiscarded) {
    TIRETest test;
    test.update(-10, 9.7);
    test.update(-10, 9.9);
    test.update(0, 10.0);
    test.update(0, 10.2);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Breathing{0}});
    // The release has now lasted 0.3 s, but the breath ran from 9.7 to 10.0, under the 0.5 s
    // minimum. It is dropped without a rest and the index stays at 0.
    test.update(0, 10.3);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Ready{0}});
    EXPECT_TRUE(test.breaths().empty());
    EXPECT_EQ(test.currentSMIP(), 0);
    EXPECT_EQ(test.currentPeak(), 0);

    // The next breath is still the first one.
    breathe(test, 12, -20, 1);
    EXPECT_EQ(test.breaths().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Resting>(test.phase()));
    EXPECT_EQ(std::get<Resting>(test.phase()).index, 0);
}

TEST(TIRETest, SmipIsTheAreaUnderTheBreathInCurve) {
    TIRETest test;
    const double end = breathe(test, 5, -20, 2);
    ASSERT_EQ(test.breaths().size(), 1u);
    const TIRETest::Breath breath = test.breaths()[0];
    // Flat at 20 hPa for 2 s less the last half step down to the release.
    EXPECT_DOUBLE_EQ(breath.smip, 20 * c * (2 - step / 2));
    EXPECT_DOUBLE_EQ(breath.peak, 20 * c);
    // Held from 5 to the release at 7; the 0.375 s of waiting for the breath to end are not part
    // of it.
    EXPECT_EQ(breath.duration, 2);
    EXPECT_EQ(test.phase(), (TIRETest::Phase{Resting{0, end + 60}}));
}

TEST(TIRETest, GapsOfASecondOrMoreAddNoArea) {
    // 1.0 is the shortest gap that must add nothing. -0.5 sends the time back to 0, which must not
    // take area away.
    for (double gap : {1.0, 1.5, -0.5}) {
        TIRETest test;
        test.update(-10, 0);
        test.update(-10, 0.5);
        const double before = test.currentSMIP();
        EXPECT_GT(before, 0);
        test.update(-10, 0.5 + gap);
        EXPECT_EQ(test.currentSMIP(), before) << gap;
    }
}

TEST(TIRETest, RestCountsDownAndEndsOnTime) {
    TIRETest test;
    test.update(-10, 19);
    test.update(-10, 19.5);
    // 0.625 s after the start, so the breath is long enough to be kept; the sample at 20 is 0.375
    // s later and sets the rest to end at 80.
    test.update(0, 19.625);
    test.update(0, 20);
    ASSERT_EQ(test.phase(), (TIRETest::Phase{Resting{0, 80}}));
    EXPECT_EQ(test.restLeft(), 60.0);
    // Pressure during a rest starts nothing.
    test.update(-30, 50);
    EXPECT_EQ(test.restLeft(), 30.0);
    test.update(-30, 79.875);
    EXPECT_EQ(test.restLeft(), 0.125);
    // The rest is over at its end time, not after it. This sample is far below the start
    // threshold, yet it just ends the rest and does not open breath 1.
    test.update(-30, 80);
    EXPECT_EQ(test.phase(), TIRETest::Phase{Ready{1}});
    EXPECT_EQ(test.restLeft(), std::nullopt);
    EXPECT_EQ(test.breaths().size(), 1u);
}

TEST(TIRETest, SkipRestOnlyWhileResting) {
    TIRETest test;
    test.skipRest();
    EXPECT_EQ(test.phase(), TIRETest::Phase{Ready{0}});
    test.update(-10, 0);
    test.skipRest();
    EXPECT_EQ(test.phase(), TIRETest::Phase{Breathing{0}});
    // Goes on with the breath begun at 0, since skipRest left it running.
    breathe(test, 0.125, -10, 1);
    ASSERT_TRUE(std::holds_alternative<Resting>(test.phase()));
    test.skipRest();
    EXPECT_EQ(test.phase(), TIRETest::Phase{Ready{1}});
}

TEST(TIRETest, SixBreathsWithShorteningRests) {
    TIRETest test;
    double t = 0;
    const double pressures[] = {-40, -38, -36, -34, -32, -30};
    for (int n = 0; n < TIRETest::breathCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(test.phase(), TIRETest::Phase{Ready{n}});
        t = breathe(test, t + 1, pressures[n], 1.5);
        // No rest follows the last breath, and rests has no sixth entry to read.
        if (n == TIRETest::breathCount - 1) break;
        const double rest = TIRETest::rests[static_cast<std::size_t>(n)];
        EXPECT_EQ(test.phase(), (TIRETest::Phase{Resting{n, t + rest}}));
        EXPECT_EQ(test.restLeft(), rest);
        t += rest;
        // One sample exactly at the end of the rest makes the test ready for the next round.
        test.update(0, t);
    }
    EXPECT_TRUE(test.isFinished());
    ASSERT_EQ(test.breaths().size(), 6u);

    // Area per hPa held: 1.375 s flat plus half of the 0.125 s step down to zero, 1.4375 s in all.
    // The six pressures add up to 210, and as the breaths are equally long, the ratio of SMIPs is
    // that of the pressures.
    const double smipPerHectopascal = c * (1.5 - step / 2);
    EXPECT_DOUBLE_EQ(test.totalSMIP(), 210 * smipPerHectopascal);
    EXPECT_DOUBLE_EQ(test.bestPeak(), 40 * c);
    EXPECT_DOUBLE_EQ(*test.enduranceRatio(), 30.0 / 40.0);

    // Further samples only move the clock.
    const auto breaths = test.breaths();
    test.update(-50, t + 1);
    test.update(0, t + 5);
    EXPECT_TRUE(test.isFinished());
    EXPECT_EQ(test.breaths(), breaths);
    EXPECT_EQ(test.now(), t + 5);
    EXPECT_EQ(test.restLeft(), std::nullopt);
}

TEST(TIRETest, TotalsWithoutBreaths) {
    TIRETest test;
    EXPECT_EQ(test.totalSMIP(), 0);
    EXPECT_EQ(test.bestPeak(), 0);
    EXPECT_EQ(test.enduranceRatio(), std::nullopt);
    EXPECT_EQ(test.restLeft(), std::nullopt);
}

TEST(TIRETest, EnduranceRatioNeedsTwoBreathsAndAFirstSmip) {
    TIRETest test;
    // Samples a second apart enclose no area, so this breath's SMIP is 0.
    for (double t : {0.0, 1.0, 2.0}) test.update(-10, t);
    for (double t : {3.0, 3.25, 3.5}) test.update(0, t);
    ASSERT_EQ(test.breaths().size(), 1u);
    EXPECT_EQ(test.breaths()[0].smip, 0);
    EXPECT_EQ(test.enduranceRatio(), std::nullopt);
    // Without this the rest would last until 63.5 and swallow the breath at 10.
    test.skipRest();
    breathe(test, 10, -20, 1);
    ASSERT_EQ(test.breaths().size(), 2u);
    // Two breaths are there now, but the first SMIP is 0 and cannot be divided by.
    EXPECT_EQ(test.enduranceRatio(), std::nullopt);

    TIRETest scaled;
    breathe(scaled, 0, -10, 1);
    EXPECT_EQ(scaled.enduranceRatio(), std::nullopt);
    scaled.skipRest();
    breathe(scaled, 10, -8, 1);
    EXPECT_DOUBLE_EQ(*scaled.enduranceRatio(), 0.8);
}

TEST(TIRETest, BreathJson) {
    const TIRETest::Breath breath{12.5, 40.25, 2};
    EXPECT_EQ(json::dump(breath.toJson()), R"({"duration":2.0,"peak":40.25,"smip":12.5})");
    EXPECT_EQ(TIRETest::Breath::fromJson(json::parse(R"({"smip":12.5,"peak":40.25,"duration":2})")), breath);
    EXPECT_THROW(TIRETest::Breath::fromJson(json::parse(R"({"smip":1,"peak":2})")), DecodingError);
    EXPECT_THROW(TIRETest::Breath::fromJson(json::parse(R"({"smip":1,"peak":"2","duration":3})")),
                 DecodingError);
    // JSON has no way to write NaN, so encoding fails instead of storing a broken breath.
    EXPECT_THROW((TIRETest::Breath{std::numeric_limits<double>::quiet_NaN(), 1, 1}.toJson()), EncodingError);
}

}  // namespace
}  // namespace ventaro
