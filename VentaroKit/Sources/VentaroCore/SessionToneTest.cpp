/*
 * Checks the synthesised blocks by length, by sample value and for input at the edges. Expected
 * mixes are put together from separately rendered notes and compared with exact float equality at
 * chosen positions, mostly right beside the sample where a note begins or ends, so a shift by one
 * sample shows up.
 */
#include "VentaroCore/SessionTone.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace ventaro {
namespace session_tone_test {

using Note = SessionTone::Note;

TEST(SessionTone, BlockLengthsAtBothCommonRates) {
    struct Case {
        SessionTone tone;
        std::size_t at48k;
        std::size_t at44k;
    };
    // The lengths follow from the latest start plus the note length: 0.22 + 0.5 = 0.72 s gives
    // 34560 samples at 48 kHz, and 0.18 + 0.4 = 0.58 s gives 27840. Counts are truncated, so a
    // product falling just short of a whole number would show as one sample less.
    const Case cases[] = {
        {SessionTone::countdown(false), 6720, 6174}, {SessionTone::countdown(true), 6720, 6174},
        {SessionTone::end(), 76800, 70560},          {SessionTone::trainerLost(), 34560, 31752},
        {SessionTone::trainerBack(), 27840, 25578},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.tone.samples(48000).size(), c.at48k) << static_cast<int>(c.tone.kind());
        EXPECT_EQ(c.tone.samples(44100).size(), c.at44k) << static_cast<int>(c.tone.kind());
    }
}

TEST(SessionTone, ANoteStartsSilentRisesOverEightMillisecondsAndDecaysToSilence) {
    const std::vector<float> tick = SessionTone::note(784, 0.14, 0.5, 48000);
    ASSERT_EQ(tick.size(), 6720u);
    EXPECT_EQ(tick[0], 0.0f);
    EXPECT_EQ(SessionTone::countdown(false).samples(48000), tick);
    EXPECT_EQ(SessionTone::countdown(true).samples(48000), SessionTone::note(1046.5, 0.14, 0.5, 48000));

    // Sample 100 of 6720 lies in the attack (384 samples at 48 kHz).
    const double t = 100.0 / 48000;
    const double wave =
        std::sin(2 * std::numbers::pi * 784 * t) + 0.25 * std::sin(2 * std::numbers::pi * 1568 * t);
    const double fade = 1 - 100.0 / 6720;
    // Attack, squared fade, gain and the 1.25 divisor written out again by hand. The comparison
    // allows a few units in the last place, because the factors are not multiplied in the same
    // order as in the code.
    EXPECT_FLOAT_EQ(tick[100], static_cast<float>(100.0 / 384 * fade * fade * 0.5 * wave / 1.25));

    float peak = 0;
    for (float s : tick) peak = std::max(peak, std::abs(s));
    // The divisor 1.25 bounds the peak by the gain of 0.5; the lower limit shows that the envelope
    // does not swallow the tick.
    EXPECT_LE(peak, 0.5f);
    EXPECT_GT(peak, 0.3f);
    // In the last 48 samples the fade is at most 48/6720, whose square is about 5.1e-5; with the
    // gain of 0.5 that stays near 2.6e-5, below the limit.
    float tail = 0;
    for (std::size_t j = tick.size() - 48; j < tick.size(); ++j) tail = std::max(tail, std::abs(tick[j]));
    EXPECT_LT(tail, 1e-4f);
}

TEST(SessionTone, NotesAreMixedAtTheirStartsAndTheEndChordKeepsItsFixedBlock) {
    const std::vector<float> end = SessionTone::end().samples(48000);
    const std::vector<float> first = SessionTone::note(523.25, 1.2, 0.3, 48000);
    const std::vector<float> second = SessionTone::note(659.25, 1.2, 0.3, 48000);
    const std::vector<float> third = SessionTone::note(783.99, 1.2, 0.3, 48000);
    ASSERT_EQ(first.size(), 57600u);
    // The second note starts at 0.18 × 48000 = 8640, so sample 8639 is the last one the first note
    // has to itself.
    for (std::size_t j : {0u, 1u, 100u, 8639u}) EXPECT_EQ(end[j], first[j]) << j;
    EXPECT_EQ(end[8640 + 10], first[8640 + 10] + second[10]);
    // Added in the order in which the mix adds the notes; float addition in another order could
    // round differently and break the exact comparison.
    EXPECT_EQ(end[17280 + 10], first[17280 + 10] + second[8640 + 10] + third[10]);
    EXPECT_EQ(end[57600 + 10], second[57600 + 10 - 8640] + third[57600 + 10 - 17280]);  // the first is over
    // The third note runs from 17280 for 57600 samples and so ends right before 74880, while the
    // block goes on to 76800.
    EXPECT_EQ(end[74880], 0.0f);  // all three have ended
    EXPECT_EQ(end.back(), 0.0f);

    // At 44.1 kHz the notes start at samples 7938 and 15876.
    const std::vector<float> end44 = SessionTone::end().samples(44100);
    const std::vector<float> first44 = SessionTone::note(523.25, 1.2, 0.3, 44100);
    const std::vector<float> second44 = SessionTone::note(659.25, 1.2, 0.3, 44100);
    const std::vector<float> third44 = SessionTone::note(783.99, 1.2, 0.3, 44100);
    ASSERT_EQ(first44.size(), 52920u);
    EXPECT_EQ(end44[7937], first44[7937]);
    EXPECT_EQ(end44[15875], first44[15875] + second44[15875 - 7938]);
    // Looks one sample past the third start, because sample 0 of a note is zero and would prove
    // nothing.
    EXPECT_EQ(end44[15877], first44[15877] + second44[15877 - 7938] + third44[1]);

    const std::vector<float> lost = SessionTone::trainerLost().samples(48000);
    const std::vector<float> low = SessionTone::note(587.33, 0.5, 0.7, 48000);
    ASSERT_EQ(low.size(), 24000u);
    const std::vector<float> high = SessionTone::note(880, 0.5, 0.7, 48000);
    // The low note enters at 0.22 × 48000 = 10560, and the block ends with its last sample.
    EXPECT_EQ(lost[10559], high[10559]);
    EXPECT_EQ(lost[10560 + 500], high[10560 + 500] + low[500]);
    EXPECT_EQ(lost.back(), low.back());
}

TEST(SessionTone, NotesWithoutNotesOrOutsideTheBlockAndUnusableRates) {
    EXPECT_EQ(SessionTone::notes({}, 0.1, 1, 1000), std::vector<float>(100, 0.0f));

    // A note before the start is cut at the block's start.
    const std::array<Note, 2> early = {{{100, -0.05}, {100, 0.1}}};
    const std::vector<float> block = SessionTone::notes(early, 0.1, 1, 1000);
    ASSERT_EQ(block.size(), 200u);
    const std::vector<float> one = SessionTone::note(100, 0.1, 1, 1000);
    // The start of -0.05 s is an offset of -50 samples at this rate, so the block opens with the
    // note's sample 50 and the note is over after position 49. Silence follows until the second
    // note enters at 100.
    EXPECT_EQ(block[0], one[50]);
    EXPECT_EQ(block[49], one[99]);
    EXPECT_EQ(block[50], 0.0f);
    EXPECT_EQ(block[150], one[50]);

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double rate : {0.0, -48000.0, nan, inf}) {
        EXPECT_TRUE(SessionTone::end().samples(rate).empty()) << rate;
        EXPECT_TRUE(SessionTone::note(440, 1, 1, rate).empty()) << rate;
    }
    EXPECT_TRUE(SessionTone::note(440, nan, 1, 48000).empty());
    // The not-a-number start reaches the block size too, so the result is empty and not a silent
    // block.
    const std::array<Note, 1> lost = {{{440, nan}}};
    EXPECT_TRUE(SessionTone::notes(lost, 0.01, 1, 1000).empty());
}

}  // namespace
}  // namespace ventaro
