#pragma once

// The lung test screen's texts that follow from the test alone: the introduction's step rows, the
// step header, the time left of the capacity breath, and what the Live Activity shows of the test.

#include <optional>
#include <string>

#include "VentaroCore/Date.h"
#include "VentaroSessions/LungTestController.h"
#include "VentaroShared/SessionActivityAttributes.h"

namespace ventaro::LungTestText {

// "Breath-out strength: dial A / 6".
std::string introRow(LungTestStep step);
// The step's number as the user counts it, from 1.
int number(LungTestStep step);
// "Step 2 of 3: Breath-in strength".
std::string header(LungTestStep step);
// "Step 2 of 3".
std::string round(LungTestStep step);
// Seconds left of the capacity breath out, while the run is measuring it; else absent.
std::optional<double> capacitySecondsLeft(const LungTestStepRun& run);
// "5 s left".
std::string timeLeft(double seconds);
// The content of the test's Live Activity at `now`.
SessionActivityAttributes::ContentState activityState(const LungTestController& controller, Date now);

}  // namespace ventaro::LungTestText
