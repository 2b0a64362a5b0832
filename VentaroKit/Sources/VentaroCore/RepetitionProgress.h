#pragma once

// How far the user is through the repeats of the current pattern, for the circular repetition
// display, and the breath work of a stretch of live samples.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/TrainingLevel.h"
#include "VentaroCore/Units.h"

namespace ventaro {

struct RepetitionProgress {
    std::int64_t done = 0;
    std::optional<std::int64_t> total;  // absent while the pattern repeats until time runs out
    std::int64_t patternIndex = 0;
    std::int64_t segmentIndex = 0;

    friend bool operator==(const RepetitionProgress&, const RepetitionProgress&) = default;

    // Past the end of the plan it reports the last pattern as complete; absent without patterns.
    static std::optional<RepetitionProgress> at(const Exercise& exercise, TrainingLevel level,
                                                std::int64_t segmentsDone);

    // Joules over consecutive samples (time in s, pressure in cmH₂O, flow in L/s) less than 1 s
    // apart, counting the later sample when its pressure is above 0.5 hPa. Gaps, steps back in
    // time and near-zero pressures add nothing.
    template <class Samples>
        requires requires(const Samples& samples) {
            { std::begin(samples)->time } -> std::convertible_to<double>;
            { std::begin(samples)->pressure } -> std::convertible_to<double>;
            { std::begin(samples)->flow } -> std::convertible_to<double>;
        }
    static double work(const Samples& samples) {
        double joules = 0;
        auto earlier = std::begin(samples);
        if (earlier == std::end(samples)) return 0;
        for (auto later = std::next(earlier); later != std::end(samples); earlier = later++) {
            const double dt = later->time - earlier->time;
            if (dt > 0 && dt < 1 && std::fabs(later->pressure) > Units::cmH2O(0.5))
                joules += dt * std::fabs(later->pressure * later->flow) * Units::joulesPerCmH2OLitre;
        }
        return joules;
    }
};

}  // namespace ventaro
