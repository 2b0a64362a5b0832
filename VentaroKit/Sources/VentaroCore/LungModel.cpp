/*
 * Works out expected lung values from a profile. The constructor settles sex, height and age once,
 * and the three methods are linear formulas in age over those fields, with the mean of the male
 * and female results for sex `other`.
 */
#include "VentaroCore/LungModel.h"

namespace ventaro {

namespace {
constexpr double fallbackHeightCm = 175;
constexpr double fallbackAge = 40;
// Milliseconds in a year of 365.24 days.
constexpr double millisecondsPerYear = 31'556'736'000;
}  // namespace

LungModel::LungModel(const UserProfile& profile, Date now) {
    // NaN fails both comparisons and so takes the fallback. Age is settled separately, so a known
    // birth date survives a bad height.
    if (profile.heightCm && *profile.heightCm > 50 && *profile.heightCm < 300) {
        heightCm = *profile.heightCm;
        sex = profile.sex;
    } else {
        heightCm = fallbackHeightCm;
        sex = UserProfile::Sex::other;
    }
    age = profile.birthDate ? (now - *profile.birthDate) * 1000 / millisecondsPerYear : fallbackAge;
}

double LungModel::vitalCapacity() const {
    // For a man of 30 and 180 cm: (27.63 − 3.36) × 180 / 1000 = 4.3686.
    const double male = (27.63 - 0.112 * age) * heightCm / 1000;
    const double female = (21.78 - 0.101 * age) * heightCm / 1000;
    switch (sex) {
        case UserProfile::Sex::male: return male;
        case UserProfile::Sex::female: return female;
        case UserProfile::Sex::other: break;
    }
    return (male + female) / 2;
}

double LungModel::maxInspiratoryPressure() const {
    switch (sex) {
        case UserProfile::Sex::male: return 120 - 0.41 * age;
        case UserProfile::Sex::female: return 108 - 0.61 * age;
        case UserProfile::Sex::other: break;
    }
    // The mean of both formulas: 228 is 120 + 108 and 1.02 is 0.41 + 0.61, so a change to either
    // must be made here too.
    return (228 - 1.02 * age) * 0.5;
}

double LungModel::maxExpiratoryPressure() const {
    switch (sex) {
        case UserProfile::Sex::male: return 174 - 0.83 * age;
        case UserProfile::Sex::female: return 131 - 0.86 * age;
        case UserProfile::Sex::other: break;
    }
    return (305 - 1.69 * age) * 0.5;
}

}  // namespace ventaro
