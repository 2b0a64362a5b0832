#pragma once

// The three steps of the lung test, in test order. Each asks for a preparing breath in the
// opposite direction, then the measured breath, with its own dial setting on the trainer.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "VentaroCore/BreathTracker.h"
#include "VentaroCore/DialSetting.h"

namespace ventaro {

enum class LungTestStep { breathOutStrength = 0, breathInStrength = 1, lungCapacity = 2 };

inline constexpr std::array<LungTestStep, 3> allLungTestSteps = {
    LungTestStep::breathOutStrength, LungTestStep::breathInStrength, LungTestStep::lungCapacity};

// Accepts the raw values 0, 1 and 2 only.
std::optional<LungTestStep> lungTestStepFromRaw(std::int64_t raw);

struct LungTestBreath {
    BreathTracker::Direction direction;
    std::string_view instruction;
};

std::string_view title(LungTestStep step);
DialSetting dial(LungTestStep step);
// The preparing breath, then the measured one.
const std::array<LungTestBreath, 2>& breaths(LungTestStep step);
// ms; only the capacity breath is cut off.
std::optional<double> measuredTimeLimit(LungTestStep step);

}  // namespace ventaro
