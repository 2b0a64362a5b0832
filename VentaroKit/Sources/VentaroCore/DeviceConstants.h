#pragma once

// Per-dial coefficients of the pressure-to-flow conversion, fitted for each trainer kind, and the
// rule that tells the kind from the firmware major version and the advertised name.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "VentaroCore/RawEnum.h"

namespace ventaro {

struct FlowCoefficients {
    double a = 0;
    double b = 0;
    friend bool operator==(const FlowCoefficients&, const FlowCoefficients&) = default;
};

namespace DeviceConstants {

enum class Kind { firmware1, stride2, vexolind };

// Keyed by the breath-in letters "A" … "F" and the breath-out digits "1" … "6".
using CoefficientTable = std::array<std::pair<std::string_view, FlowCoefficients>, 12>;

extern const CoefficientTable firmware1;
extern const CoefficientTable stride2;
extern const CoefficientTable vexolind;

Kind kind(std::string_view firmwareMajor, const std::optional<std::string>& deviceName);
const CoefficientTable& table(Kind kind);
const CoefficientTable& table(std::string_view firmwareMajor, const std::optional<std::string>& deviceName);

// Absent for a text that is not one of the twelve dial keys (matched exactly).
std::optional<FlowCoefficients> coefficients(const CoefficientTable& table, std::string_view dial);

}  // namespace DeviceConstants

template <>
struct RawValues<DeviceConstants::Kind> {
    static constexpr std::array<std::pair<DeviceConstants::Kind, std::string_view>, 3> table = {{
        {DeviceConstants::Kind::firmware1, "Firmware 1"},
        {DeviceConstants::Kind::stride2, "Stride 2"},
        {DeviceConstants::Kind::vexolind, "Vexolind"},
    }};
};

}  // namespace ventaro
