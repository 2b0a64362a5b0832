#include "VentaroCore/SeededRandom.h"

namespace ventaro {
namespace {

// The full 128-bit product of two 64-bit numbers, from their 32-bit halves.
struct Product {
    std::uint64_t high;
    std::uint64_t low;
};

Product multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t half = 0xFFFFFFFFULL;
    const std::uint64_t lowLow = (a & half) * (b & half);
    const std::uint64_t lowHigh = (a & half) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & half);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & half) + (highLow & half);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), a * b};
}

constexpr std::uint64_t unitSteps = std::uint64_t{1} << 53;  // one step per double mantissa value

}  // namespace

std::uint64_t SeededRandom::next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SeededRandom::nextBelow(std::uint64_t bound) {
    if (bound == 0) bound = 1;
    Product product = multiply(next(), bound);
    if (product.low < bound) {
        // Rejecting the few low products that would favour some results keeps the draw uniform.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (product.low < threshold) product = multiply(next(), bound);
    }
    return product.high;
}

double SeededRandom::nextInClosedRange(double lower, double upper) {
    const std::uint64_t r = nextBelow(unitSteps + 1);
    if (r == unitSteps) return upper;
    // 0x1p-53 is exact: the scaled draw is exactly r / 2^53.
    return (upper - lower) * (static_cast<double>(r) * 0x1p-53) + lower;
}

}  // namespace ventaro
