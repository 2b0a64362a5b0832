/*
 * Turns the share of a phase still to run into a circle scale. In and out are mirrored straight
 * lines between 0.4 and 1 that cross at 0.7 halfway, which is also the resting size.
 */
#include "VentaroUI/BreathingCircle.h"

#include <cmath>

namespace ventaro::BreathingCircle {

double scale(Exercise::Direction direction, Exercise::Ventilation ventilation, double remaining) {
    constexpr double still = 0.7;
    if (ventilation == Exercise::Ventilation::hyper || ventilation == Exercise::Ventilation::free) return still;
    if (!std::isfinite(remaining)) return still;
    switch (direction) {
        case Exercise::Direction::in:
            return 0.4 + 0.6 * (1 - remaining);
        case Exercise::Direction::out:
            return 1 - 0.6 * (1 - remaining);
        case Exercise::Direction::undefined:
            return still;
    }
    return still;
}

}  // namespace ventaro::BreathingCircle
