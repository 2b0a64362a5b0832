/*
 * Scales a value's share of the domain to a length. The width keeps its sign, so in a domain from
 * 100 down to 0, 25 lies at three quarters.
 */
#include "VentaroUI/ChartDomain.h"

#include <cmath>
#include <limits>

namespace ventaro {

double ChartDomain::offset(double value, double length) const {
    if (!std::isfinite(value) || !std::isfinite(lower) || !std::isfinite(upper) || !std::isfinite(length))
        return std::numeric_limits<double>::quiet_NaN();
    const double width = upper - lower;
    if (width == 0) return 0;
    return (value - lower) / width * length;
}

}  // namespace ventaro
