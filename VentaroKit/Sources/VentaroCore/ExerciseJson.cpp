// The JSON form of an exercise, shared by the classic catalog resource and user-built exercises.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "VentaroCore/Exercise.h"

namespace ventaro {

namespace {

using Segment = Exercise::Segment;
using Pattern = Exercise::Pattern;

// Takes every enumeration that has a rawValue overload, so the JSON holds the raw string and not
// the number of the enumerator.
OrderedJson raw(auto value) {
    return std::string(rawValue(value));
}

OrderedJson levelsJson(const PerLevel<std::int64_t>& levels) {
    return levels.toJson([](std::int64_t value) { return value; });
}

// JSON has no form for infinity or NaN, so each level passes through json::finite, and such a
// value makes the whole toJson call throw. The integer overload above needs no such step.
OrderedJson levelsJson(const PerLevel<double>& levels, std::string_view key) {
    return levels.toJson([key](double value) { return json::finite(value, key); });
}

// Required fields are written even at their defaults, while empty optionals leave no key behind.
// The order of the assignments is the order of the keys in the output.
OrderedJson segmentJson(const Segment& segment) {
    OrderedJson out = OrderedJson::object();
    out["ventilation"] = raw(segment.ventilation);
    out["direction"] = raw(segment.direction);
    out["text"] = segment.text;
    out["prepare"] = segment.prepare;
    if (segment.durationMs) out["durationMs"] = levelsJson(*segment.durationMs);
    if (segment.count) out["count"] = levelsJson(*segment.count);
    if (segment.intensity) out["intensity"] = levelsJson(*segment.intensity, "intensity");
    return out;
}

OrderedJson patternJson(const Pattern& pattern) {
    OrderedJson out = OrderedJson::object();
    if (pattern.repeat) out["repeat"] = *pattern.repeat;
    // The reference points into out, so it is filled before any other key is added: OrderedJson
    // keeps its members in a vector, and inserting another one may move them.
    OrderedJson& segments = out["segments"] = OrderedJson::array();
    for (const Segment& segment : pattern.segments) segments.push_back(segmentJson(segment));
    return out;
}

// Reads a required array in order and stops at the first bad element, whose exception discards the
// whole list. A missing key or a value that is no array throws too; an empty array gives an empty
// vector.
template <class J, class Read>
auto listFromJson(const J& object, std::string_view key, Read read) {
    const J& list = json::requireMember(object, key);
    json::requireArray(list, key);
    // The call inside decltype is never run. It only yields the type that read returns, which
    // becomes the element type.
    std::vector<decltype(read(list))> out;
    out.reserve(list.size());
    for (const J& element : list) out.push_back(read(element));
    return out;
}

template <class T, class J>
PerLevel<T> levelsFromJson(const J& levels, std::string_view key) {
    // One reader serves three value types. The branch is picked at compile time, so only the
    // conversion that fits T is compiled, and every type other than double and DialSetting is read
    // as an integer.
    return PerLevel<T>::fromJson(levels, key, [](const J& value, std::string_view level) {
        if constexpr (std::is_same_v<T, double>) {
            return json::asDouble(value, level);
        } else if constexpr (std::is_same_v<T, DialSetting>) {
            return DialSetting::fromJson(value);
        } else {
            return json::asInt64(value, level);
        }
    });
}

// A missing key gives no value, and so does null. A key that is present must be complete, though:
// a workTarget without its intermediate level throws instead of counting as absent.
template <class T, class J>
std::optional<PerLevel<T>> optionalLevels(const J& object, std::string_view key) {
    const J* levels = json::member(object, key);
    if (levels == nullptr) return std::nullopt;
    return levelsFromJson<T>(*levels, key);
}

// The optional lengths, counts and intensities are read independently of one another, so a segment
// may carry both durationMs and count. Keys that are not asked for are ignored.
template <class J>
Segment segmentFromJson(const J& value) {
    json::requireObject(value, "segment");
    Segment segment;
    segment.ventilation = json::requireCase<Exercise::Ventilation>(value, "ventilation");
    segment.direction = json::requireCase<Exercise::Direction>(value, "direction");
    segment.text = json::requireString(value, "text");
    segment.prepare = json::requireBool(value, "prepare");
    segment.durationMs = optionalLevels<std::int64_t>(value, "durationMs");
    segment.count = optionalLevels<std::int64_t>(value, "count");
    segment.intensity = optionalLevels<double>(value, "intensity");
    return segment;
}

template <class J>
Pattern patternFromJson(const J& value) {
    json::requireObject(value, "pattern");
    Pattern pattern;
    pattern.repeat = json::optionalInt64(value, "repeat");
    // The template argument has to be spelled out, since a bare template name cannot be deduced
    // when passed as a function.
    pattern.segments = listFromJson(value, "segments", segmentFromJson<J>);
    return pattern;
}

}  // namespace

// A new field needs a line here and one in fromJson, or it is lost on a round trip. Its position
// here also fixes its place in the output, which the tests compare key by key.
OrderedJson Exercise::toJson() const {
    OrderedJson out = OrderedJson::object();
    out["id"] = id;
    out["key"] = key;
    out["name"] = name;
    out["description"] = description;
    if (chapterTitle) out["chapterTitle"] = *chapterTitle;
    out["display"] = raw(display);
    out["dials"] = dials.toJson([](const DialSetting& dial) { return dial.toJson(); });
    out["durationsSec"] = durationsSec;
    out["defaultDurationSec"] = defaultDurationSec;
    out["legacyPacer"] = legacyPacer;
    // As in patternJson, the list is filled through the reference before rounds and the later keys
    // are added.
    OrderedJson& patternList = out["patterns"] = OrderedJson::array();
    for (const Pattern& pattern : patterns) patternList.push_back(patternJson(pattern));
    if (rounds) out["rounds"] = *rounds;
    if (workTarget) out["workTarget"] = levelsJson(*workTarget, "workTarget");
    if (origin) out["origin"] = raw(*origin);
    if (originNote) out["originNote"] = *originNote;
    return out;
}

// Fills a local exercise and returns it only when every read has succeeded, so a caller gets a
// complete exercise or an exception, never a half-read one.
template <class J>
Exercise Exercise::fromJson(const J& value) {
    json::requireObject(value, "exercise");
    Exercise exercise;
    exercise.id = json::requireInt64(value, "id");
    exercise.key = json::requireString(value, "key");
    exercise.name = json::requireString(value, "name");
    exercise.description = json::requireString(value, "description");
    exercise.chapterTitle = json::optionalString(value, "chapterTitle");
    exercise.display = json::requireCase<Display>(value, "display");
    exercise.dials = levelsFromJson<DialSetting>(json::requireMember(value, "dials"), "dials");
    exercise.durationsSec = listFromJson(
        value, "durationsSec", [](const J& seconds) { return json::asInt64(seconds, "durationsSec"); });
    exercise.defaultDurationSec = json::requireInt64(value, "defaultDurationSec");
    exercise.legacyPacer = json::requireBool(value, "legacyPacer");
    exercise.patterns = listFromJson(value, "patterns", patternFromJson<J>);
    exercise.rounds = json::optionalInt64(value, "rounds");
    exercise.workTarget = optionalLevels<double>(value, "workTarget");
    // Optional applies to the key, not to its content: without an origin the field stays empty,
    // but an unknown string such as "Custom" throws.
    exercise.origin = json::optionalCase<ExerciseOrigin>(value, "origin");
    exercise.originNote = json::optionalString(value, "originNote");
    return exercise;
}

// The template body is visible only in this source file, so both JSON types have to be
// instantiated here. Calling fromJson with a third type would compile elsewhere and then fail to
// link.
template Exercise Exercise::fromJson(const Json&);
template Exercise Exercise::fromJson(const OrderedJson&);

}  // namespace ventaro
