#pragma once

// A session's pressure-to-flow conversion: the pressure drop across the resistance set on the
// dials, with the coefficients of the trainer's kind. Breathing in lowers the pressure below the
// zero and gives a positive flow; inside a small band around the zero the flow is exactly 0.

#include <optional>
#include <string>
#include <utility>

#include "VentaroCore/BreathSample.h"
#include "VentaroCore/DeviceConstants.h"
#include "VentaroCore/DialSetting.h"
#include "VentaroCore/ZeroPoint.h"

namespace ventaro {

class FlowModel {
public:
    FlowModel(std::string firmwareMajor, const std::optional<std::string>& deviceName, ZeroPoint zero,
              DialSetting dial);

    // L/s for an absolute trainer pressure in hPa.
    double flow(double pressure) const;
    // The reading relative to the zero, with its flow and power, at a time in seconds.
    BreathSample sample(double pressure, double time) const;

    const std::string& firmwareMajor() const { return firmwareMajor_; }
    const DeviceConstants::CoefficientTable& constants() const { return *constants_; }
    const ZeroPoint& zero() const { return zero_; }
    void setZero(ZeroPoint zero) { zero_ = zero; }
    const DialSetting& dial() const { return dial_; }
    void setDial(DialSetting dial);

private:
    std::string firmwareMajor_;
    bool isFirmware2_;
    const DeviceConstants::CoefficientTable* constants_;
    ZeroPoint zero_;
    DialSetting dial_;
    // The dial's coefficients, looked up once per dial rather than on every reading.
    std::optional<FlowCoefficients> inhale_;
    std::optional<FlowCoefficients> exhale_;
};

}  // namespace ventaro
