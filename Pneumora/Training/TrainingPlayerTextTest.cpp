/*
 * Checks the player's texts at the values where rounding, missing numbers or a lack of rounds
 * change the outcome.
 */
#include "Pneumora/Training/TrainingPlayerText.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using namespace TrainingPlayerText;

TEST(TrainingPlayerText, ClockRoundsToTheNearestSecondAndCountdownUp) {
    EXPECT_EQ(clock(75.4), "1:15");
    // A half second goes up, while 75.4 just above goes down.
    EXPECT_EQ(clock(75.5), "1:16");
    EXPECT_EQ(clock(0), "0:00");
    // There is no hours part, so the minutes run on past 59.
    EXPECT_EQ(clock(3600), "60:00");
    EXPECT_EQ(clock(std::numeric_limits<double>::quiet_NaN()), "–");
    EXPECT_EQ(countdown(4.2), "0:05");
    // A whole number of seconds must stay as it is and not be pushed up to 0:06.
    EXPECT_EQ(countdown(5), "0:05");
    EXPECT_EQ(countdown(std::numeric_limits<double>::infinity()), "–");
    EXPECT_EQ(roundedUp(4.2), 5);
    EXPECT_EQ(roundedUp(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(TrainingPlayerText, PatternScore) {
    EXPECT_EQ(patternPercent(0, 0), 100);
    EXPECT_EQ(patternPercent(3, 1), 75);
    // One of three is 33.3 and goes down; two of three is 66.7 and goes up.
    EXPECT_EQ(patternPercent(1, 2), 33);
    EXPECT_EQ(patternPercent(2, 1), 67);
    EXPECT_EQ(patternPercent(0, 4), 0);
    EXPECT_EQ(patternText(80), "80% on pattern");
    EXPECT_EQ(patternSpokenLabel(80), "80 percent on pattern");
    EXPECT_EQ(patternSpokenValue(BreathPacer::Compliance::bad), "off pattern now");
    EXPECT_EQ(patternSpokenValue(BreathPacer::Compliance::neutral), "");
    EXPECT_EQ(patternSpokenValue(BreathPacer::Compliance::good), "on pattern now");
}

TEST(TrainingPlayerText, RoundsCountThePatternsOfARoundsExercise) {
    Exercise exercise;
    exercise.patterns.resize(8);
    EXPECT_EQ(roundText(exercise, 2), std::nullopt);  // a chosen length
    exercise.rounds = 1;
    EXPECT_EQ(roundText(exercise, 2), "Round 3 of 8");
    exercise.patterns.resize(1);
    // One pattern is too few for a round text, though rounds is still set.
    EXPECT_EQ(roundText(exercise, 0), std::nullopt);
}

}  // namespace
}  // namespace ventaro
