/*
 * Pins the generator to exact outputs, so that a change to the mixing, the multiply-high step or
 * the number of draws consumed fails here instead of altering replayed games. Each draw advances
 * the state, so the expected values hold only in the order written. The last test checks ranges
 * and degenerate bounds rather than fixed sequences.
 */
#include "VentaroCore/SeededRandom.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

// Takes the generator by reference, so a second call continues the sequence where the first one
// stopped.
std::vector<std::uint64_t> draws(SeededRandom& random, std::uint64_t bound, int count) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.nextBelow(bound));
    return out;
}

TEST(SeededRandom, FollowsSplitMix64) {
    SeededRandom random(1234567);
    const std::vector<std::uint64_t> expected = {6457827717110365317ULL, 3203168211198807973ULL,
                                                 9817491932198370423ULL, 4593380528125082431ULL,
                                                 16408922859458223821ULL};
    for (std::uint64_t value : expected) EXPECT_EQ(random.next(), value);

    SeededRandom zero(0);
    EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4ULL);
    // Two steps add the increment twice; the state and this product both wrap modulo 2^64, so they
    // agree.
    EXPECT_EQ(zero.state, 2 * 0x9E3779B97F4A7C15ULL);
}

TEST(SeededRandom, BoundedDrawsArePinnedForASeed) {
    SeededRandom random(42);
    EXPECT_EQ(draws(random, 11, 10), (std::vector<std::uint64_t>{8, 1, 3, 3, 0, 9, 2, 8, 3, 6}));
    EXPECT_EQ(draws(random, 6, 5), (std::vector<std::uint64_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(random.nextInClosedRange(30, 88), 41.79923633941338);
    EXPECT_EQ(random.nextInClosedRange(30, 88), 36.0073056693977);
    EXPECT_EQ(random.nextInClosedRange(30, 88), 58.738922172656125);
}

TEST(SeededRandom, LowProductsAreDrawnAgain) {
    // Just above 2^63 about half of all products fall below the threshold and are drawn again.
    SeededRandom random(7);
    // For this bound the rejection threshold is (2^64 - bound) % bound = 2^63 - 1.
    const std::uint64_t bound = (std::uint64_t{1} << 63) + 1;
    EXPECT_EQ(
        draws(random, bound, 5),
        (std::vector<std::uint64_t>{3595544800446187243ULL, 8308050873407804673ULL, 2300599727732774152ULL,
                                    1238314238945538992ULL, 3810556812210252212ULL}));
    SeededRandom tenDraws(7);
    for (int i = 0; i < 10; ++i) tenDraws.next();
    // The state shows how many raw numbers were used: the five results took ten, so five products
    // were rejected.
    EXPECT_EQ(random, tenDraws);
}

TEST(SeededRandom, DrawsStayInTheirRange) {
    SeededRandom random(99);
    for (int i = 0; i < 10000; ++i) {
        EXPECT_LT(random.nextBelow(3), 3u);
        const double value = random.nextInClosedRange(-2.5, 7);
        EXPECT_GE(value, -2.5);
        EXPECT_LE(value, 7);
    }
    // With a bound of 1 the high half of the product is 0 whatever was drawn.
    EXPECT_EQ(random.nextBelow(1), 0u);
    EXPECT_EQ(random.nextBelow(0), 0u);
    EXPECT_EQ(random.nextInClosedRange(5, 5), 5);
}

}  // namespace
}  // namespace ventaro
