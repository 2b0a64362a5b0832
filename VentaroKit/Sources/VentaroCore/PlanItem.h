#pragma once

// One planned session of a program day: the exercise and, when the plan names them, its level and
// length.

#include <cstdint>
#include <optional>
#include <string>

#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

struct PlanItem {
    std::int64_t exerciseID = 0;
    std::optional<TrainingLevel> level{};
    std::optional<std::int64_t> minutes{};

    friend bool operator==(const PlanItem&, const PlanItem&) = default;

    // "10 min · Expert": the minutes and the level when the plan names them; empty with neither.
    std::string detailText() const;
};

}  // namespace ventaro
