#pragma once

// One guided breathing exercise: how it is drawn, the dials per level, the offered lengths and its
// body of repeated phase groups. A plain value; every consumer keeps its own copy.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/DialSetting.h"
#include "VentaroCore/Json.h"
#include "VentaroCore/RawEnum.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

enum class ExerciseOrigin { ventaro, recreated, thisApp, custom };

// Every field has a default so that designated initializers may leave optionals out.
struct Exercise {
    enum class Display { graph, circle, spirometer, followTheLine, bar, circularRepetition };
    enum class Ventilation { normal, maximal, passive, squeeze, hyper, pressureLevel, hold, free };
    enum class Direction { in, out, undefined };

    struct Segment {
        Ventilation ventilation = Ventilation::normal;
        Direction direction = Direction::undefined;
        std::string text{};
        bool prepare = false;
        std::optional<PerLevel<std::int64_t>> durationMs{};  // phase length per level
        std::optional<PerLevel<std::int64_t>> count{};       // breaths per level; ends the phase when present
        std::optional<PerLevel<double>> intensity{};         // fraction of the lung-test pressure

        friend bool operator==(const Segment&, const Segment&) = default;
    };

    struct Pattern {
        std::optional<std::int64_t> repeat{};  // absent: repeats until the session time runs out
        std::vector<Segment> segments{};

        friend bool operator==(const Pattern&, const Pattern&) = default;
    };

    std::int64_t id = 0;
    std::string key{};
    std::string name{};
    std::string description{};
    std::optional<std::string> chapterTitle{};
    Display display = Display::graph;
    PerLevel<DialSetting> dials{DialSetting::defaultSetting()};
    std::vector<std::int64_t> durationsSec{};
    std::int64_t defaultDurationSec = 0;
    bool legacyPacer = false;
    std::vector<Pattern> patterns{};
    std::optional<std::int64_t> rounds{};  // absent: the session runs for the chosen length
    std::optional<PerLevel<double>> workTarget{};
    std::optional<ExerciseOrigin> origin{};
    std::optional<std::string> originNote{};

    friend bool operator==(const Exercise&, const Exercise&) = default;

    ExerciseOrigin source() const { return origin.value_or(ExerciseOrigin::ventaro); }
    bool hasChosenLength() const { return !rounds.has_value(); }
    bool isTimedOnly() const;  // every phase has a length: the clock alone can run it

    // Every whitespace-separated word of the search text occurs, ignoring case, in the name,
    // description, chapter title or key. A text without words matches everything.
    bool matches(std::string_view searchText) const;

    // Keys in declaration order, absent optionals left out; a non-finite number throws EncodingError.
    OrderedJson toJson() const;
    // Strict: a missing required key, a wrong type or an unknown raw value throws DecodingError.
    template <class J>
    static Exercise fromJson(const J& value);
};

extern template Exercise Exercise::fromJson(const Json&);
extern template Exercise Exercise::fromJson(const OrderedJson&);

template <>
struct RawValues<Exercise::Display> {
    using D = Exercise::Display;
    static constexpr std::array<std::pair<D, std::string_view>, 6> table = {{
        {D::graph, "GRAPH"},
        {D::circle, "CIRCLE"},
        {D::spirometer, "SPIROMETER"},
        {D::followTheLine, "FOLLOW_THE_LINE"},
        {D::bar, "BAR"},
        {D::circularRepetition, "CIRCULAR_REPETITION"},
    }};
};

template <>
struct RawValues<Exercise::Ventilation> {
    using V = Exercise::Ventilation;
    static constexpr std::array<std::pair<V, std::string_view>, 8> table = {{
        {V::normal, "NORMAL"},
        {V::maximal, "MAXIMAL"},
        {V::passive, "PASSIVE"},
        {V::squeeze, "SQUEEZE"},
        {V::hyper, "HYPER"},
        {V::pressureLevel, "PRESSURE_LEVEL"},
        {V::hold, "HOLD"},
        {V::free, "FREE"},
    }};
};

template <>
struct RawValues<Exercise::Direction> {
    using D = Exercise::Direction;
    static constexpr std::array<std::pair<D, std::string_view>, 3> table = {{
        {D::in, "IN"},
        {D::out, "OUT"},
        {D::undefined, "UNDEFINED"},
    }};
};

template <>
struct RawValues<ExerciseOrigin> {
    using O = ExerciseOrigin;
    static constexpr std::array<std::pair<O, std::string_view>, 4> table = {{
        {O::ventaro, "ventaro"},
        {O::recreated, "recreated"},
        {O::thisApp, "thisApp"},
        {O::custom, "custom"},
    }};
};

std::string_view title(ExerciseOrigin origin);  // the label shown with an exercise
std::string_view builderTitle(Exercise::Ventilation ventilation);
std::string_view builderTitle(Exercise::Direction direction);

}  // namespace ventaro
