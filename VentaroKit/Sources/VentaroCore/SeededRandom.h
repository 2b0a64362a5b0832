#pragma once

// The ship game's random numbers: SplitMix64 from a seed, with bounded whole-number draws by the
// multiply-high method and closed-range double draws. The same seed always gives the same
// sequence on every machine, so a game replays from its seed and its samples.

#include <cstdint>

namespace ventaro {

struct SeededRandom {
    std::uint64_t state = 0;

    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    // A whole number below bound (bound > 0; 0 is taken as 1).
    std::uint64_t nextBelow(std::uint64_t bound);
    // A double from lower to upper, both included.
    double nextInClosedRange(double lower, double upper);

    friend bool operator==(const SeededRandom&, const SeededRandom&) = default;
};

}  // namespace ventaro
