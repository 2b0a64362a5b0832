#pragma once

// A lung test's three measured values beside those expected for the user's sex, age and height.

#include <string>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroCore/UserProfile.h"

namespace ventaro {

struct ExpectedValueRow {
    std::string label;
    std::string measured;
    std::string expected;

    friend bool operator==(const ExpectedValueRow&, const ExpectedValueRow&) = default;
};

struct MeasuredLungValues {
    double vitalCapacity = 0;           // L
    double maxInspiratoryPressure = 0;  // hPa
    double maxExpiratoryPressure = 0;   // hPa
};

namespace ExpectedValues {

// Lung capacity, breath-in strength, breath-out strength; the expected values for the age at `now`.
std::vector<ExpectedValueRow> rows(const MeasuredLungValues& measured, const UserProfile& profile, Date now);

}  // namespace ExpectedValues

}  // namespace ventaro
