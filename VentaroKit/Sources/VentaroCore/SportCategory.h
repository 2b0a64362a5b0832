#pragma once

// A built-in training program for one sport or well-being theme, with its program variants: each
// variant suggests exercises for a purpose and plans a week of sessions, Monday first. Exercises
// are named by id only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/PlanItem.h"
#include "VentaroCore/RawEnum.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

enum class Purpose { warmUp, strength, power, tolerance, control, flexibility, recovery };

template <>
struct RawValues<Purpose> {
    static constexpr std::array<std::pair<Purpose, std::string_view>, 7> table = {{
        {Purpose::warmUp, "Warm-up"},
        {Purpose::strength, "Strength"},
        {Purpose::power, "Power and endurance"},
        {Purpose::tolerance, "Breath-hold tolerance"},
        {Purpose::control, "Control and focus"},
        {Purpose::flexibility, "Flexibility"},
        {Purpose::recovery, "Recovery"},
    }};
};

// One planned session of a day.
using PlanDay = std::vector<PlanItem>;  // empty on a rest day
using PlanWeek = std::vector<PlanDay>;  // Monday first

struct Suggestion {
    std::int64_t exerciseID = 0;
    Purpose purpose = Purpose::warmUp;
    std::string reason;

    friend bool operator==(const Suggestion&, const Suggestion&) = default;
};

struct SportFocus {
    std::string id;
    std::string name;
    std::string summary;
    std::vector<Suggestion> suggestions;  // in display order
    PlanWeek week;
    ExerciseOrigin origin = ExerciseOrigin::thisApp;  // `ventaro` when it follows a classic program

    friend bool operator==(const SportFocus&, const SportFocus&) = default;
};

struct SportCategory {
    enum class Group { sport, wellbeing };

    std::string id;  // stable lower-case key: stored pins and focus choices, links
    std::string name;
    std::string description;
    std::string symbol;  // the icon's symbol name
    Group group = Group::sport;
    std::vector<SportFocus> focuses;  // the first is the default

    // The focus with that id, or the first focus when the id is absent or unknown; absent only for
    // a category without focuses.
    std::optional<SportFocus> focus(std::optional<std::string_view> focusID) const;

    friend bool operator==(const SportCategory&, const SportCategory&) = default;
};

template <>
struct RawValues<SportCategory::Group> {
    static constexpr std::array<std::pair<SportCategory::Group, std::string_view>, 2> table = {{
        {SportCategory::Group::sport, "Sports"},
        {SportCategory::Group::wellbeing, "Well-being"},
    }};
};

}  // namespace ventaro
