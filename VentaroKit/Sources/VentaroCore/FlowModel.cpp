/*
 * Turns a pressure into a signed flow by one of two laws: firmware "2" has its own, and any other
 * string takes the firmware 1 branch. The constructor picks the coefficient table, setDial caches
 * a pair per direction from it, and flow reads those pairs on each call.
 */
#include "VentaroCore/FlowModel.h"

#include <cmath>
#include <utility>

namespace ventaro {

namespace {
// Firmware 2's fixed dead band, in hPa.
constexpr double firmware2DeadBand = 0.5;
}  // namespace

FlowModel::FlowModel(std::string firmwareMajor, const std::optional<std::string>& deviceName, ZeroPoint zero,
                     DialSetting dial)
    : firmwareMajor_(std::move(firmwareMajor)),
      isFirmware2_(firmwareMajor_ == "2"),
      constants_(&DeviceConstants::table(firmwareMajor_, deviceName)),
      zero_(zero) {
    // Must come after constants_ is set, as the lookup reads that table.
    setDial(std::move(dial));
}

void FlowModel::setDial(DialSetting dial) {
    dial_ = std::move(dial);
    inhale_ = DeviceConstants::coefficients(*constants_, dial_.inhale);
    exhale_ = DeviceConstants::coefficients(*constants_, dial_.exhale);
}

double FlowModel::flow(double pressure) const {
    const double offset = zero_.pressureOffset;
    const double delta = pressure - offset;
    const auto& coefficients = delta < 0 ? inhale_ : exhale_;
    // A dial value without coefficients silences its own direction only.
    if (!coefficients) return 0;
    const auto [a, b] = *coefficients;
    const double sign = delta > 0 ? 1.0 : delta < 0 ? -1.0 : 0.0;
    const double d = std::fabs(delta);

    double v = 0;
    if (isFirmware2_) {
        if (d < firmware2DeadBand) return 0;
        v = std::sqrt(a * (d + b));
    } else {
        if (d < zero_.anomalyCutoff) return 0;
        // Firmware 1's a is negative, so small differences give no flow either.
        v = a + std::sqrt(std::fabs(pressure * pressure - offset * offset)) * b;
    }
    // Written as a negation so that NaN, which fails every comparison, also ends as 0.
    if (!(v > 0)) return 0;
    return -sign * v;
}

BreathSample FlowModel::sample(double pressure, double time) const {
    return BreathSample::make(time, pressure - zero_.pressureOffset, flow(pressure));
}

}  // namespace ventaro
