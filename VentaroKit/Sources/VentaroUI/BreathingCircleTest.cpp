/*
 * Checks the circle's scale against a table covering both ends of a breath in and out, holds, the
 * resting cases and a share that is not a number.
 */
#include "VentaroUI/BreathingCircle.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Direction = Exercise::Direction;
using Ventilation = Exercise::Ventilation;

TEST(BreathingCircle, GrowsOverABreathInAndShrinksOverABreathOut) {
    struct Case {
        Direction direction;
        Ventilation ventilation;
        double remaining;
        double scale;
    };
    // With 0.25 left, a hold after breathing in gives 0.4 + 0.6 * 0.75 = 0.85, and one after
    // breathing out 1 - 0.6 * 0.75 = 0.55. The hyper and free rows use shares at which their
    // direction alone would give 1, so 0.7 proves that the ventilation decides.
    const Case cases[] = {
        {Direction::in, Ventilation::normal, 1, 0.4},
        {Direction::in, Ventilation::normal, 0.5, 0.7},
        {Direction::in, Ventilation::normal, 0, 1},
        {Direction::out, Ventilation::maximal, 1, 1},
        {Direction::out, Ventilation::maximal, 0, 0.4},
        {Direction::undefined, Ventilation::normal, 0.2, 0.7},
        // a hold follows its direction; only fast and free breathing stand still
        {Direction::in, Ventilation::hold, 0.25, 0.85},
        {Direction::out, Ventilation::hold, 0.25, 0.55},
        {Direction::in, Ventilation::hyper, 0, 0.7},
        {Direction::out, Ventilation::free, 1, 0.7},
        {Direction::in, Ventilation::normal, std::numeric_limits<double>::quiet_NaN(), 0.7},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BreathingCircle::scale(c.direction, c.ventilation, c.remaining), c.scale, 1e-12)
            << static_cast<int>(c.direction) << " " << static_cast<int>(c.ventilation) << " " << c.remaining;
}

}  // namespace
}  // namespace ventaro
