/*
 * Keeps a count and two sums instead of the values, so memory stays constant however long the
 * series.
 */
#include "VentaroCore/RollingVariance.h"

#include <cmath>

namespace ventaro {

void RollingVariance::push(double value) {
    if (std::isnan(value)) return;
    accumulator_ += value;
    squareAccumulator_ += value * value;
    count_ += 1;
}

double RollingVariance::variance() const {
    const double m = mean();
    // For 2, 4, 4, 4, 5, 5, 7, 9 the sums are 40 and 232 and the mean is 5: 25 + (232 − 400) / 8 =
    // 4.
    return m * m + (squareAccumulator_ - 2 * m * accumulator_) / count_;
}

}  // namespace ventaro
