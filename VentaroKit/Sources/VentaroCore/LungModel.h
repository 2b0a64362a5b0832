#pragma once

// The lung values expected for a user's age, sex and height, which lung test results are set
// beside. Nothing is clamped: a very high age gives small or even negative values.

#include "VentaroCore/Date.h"
#include "VentaroCore/UserProfile.h"

namespace ventaro {

struct LungModel {
    UserProfile::Sex sex = UserProfile::Sex::other;
    double age = 0;       // years, fractional; negative for a birth date in the future
    double heightCm = 0;

    // A missing or implausible height gives 175 cm and sex `other`; a missing birth date age 40.
    LungModel(const UserProfile& profile, Date now);

    double vitalCapacity() const;           // L
    double maxInspiratoryPressure() const;  // cmH₂O
    double maxExpiratoryPressure() const;   // cmH₂O
};

}  // namespace ventaro
