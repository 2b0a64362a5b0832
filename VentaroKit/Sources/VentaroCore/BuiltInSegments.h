#pragma once

// Shorthands for writing the exercises built in code as compact listings.

#include <cstdint>
#include <optional>
#include <string>

#include "VentaroCore/Exercise.h"

namespace ventaro::builtIn {

using V = Exercise::Ventilation;
using D = Exercise::Direction;
using Seconds = PerLevel<std::int64_t>;

inline PerLevel<std::int64_t> milliseconds(const Seconds& seconds) {
    return {seconds.beginner * 1000, seconds.intermediate * 1000, seconds.expert * 1000};
}

// A phase that ends after its length.
inline Exercise::Segment timed(V ventilation, D direction, std::string text, Seconds seconds,
                               bool prepare = false) {
    return {.ventilation = ventilation,
            .direction = direction,
            .text = std::move(text),
            .prepare = prepare,
            .durationMs = milliseconds(seconds)};
}

// A phase that ends after one breath, without a length.
inline Exercise::Segment oneBreath(V ventilation, D direction, std::string text,
                                   std::optional<PerLevel<double>> intensity = std::nullopt) {
    return {.ventilation = ventilation,
            .direction = direction,
            .text = std::move(text),
            .count = PerLevel<std::int64_t>(1),
            .intensity = std::move(intensity)};
}

inline PerLevel<DialSetting> dials(const std::string& inhale, const std::string& exhale) {
    return PerLevel<DialSetting>(DialSetting{inhale, exhale});
}

}  // namespace ventaro::builtIn
