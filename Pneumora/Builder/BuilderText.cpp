/*
 * Turns the builder's enum values, durations, counts and phases into English text. The title
 * functions return views of string literals, which stay valid for the whole run and need no
 * allocation, while the other functions build a new string with fmt. Nothing here keeps state, and
 * phaseSummary joins two of the title lookups into one line.
 */
#include "Pneumora/Builder/BuilderText.h"

#include <fmt/format.h>

#include "VentaroCore/UnicodeText.h"

namespace ventaro::BuilderText {

std::string_view displayTitle(Exercise::Display display) {
    using D = Exercise::Display;
    switch (display) {
        case D::graph: return "Pressure graph";
        case D::circle: return "Breathing circle";
        case D::spirometer: return "Pressure gauge";
        case D::followTheLine: return "Follow the line";
        case D::bar: return "Pressure bar";
        case D::circularRepetition: return "Circular repetition";
    }
    // A value without a case gives an empty view, which prints as nothing.
    return {};
}

std::string_view ventilationTitle(Exercise::Ventilation ventilation) {
    using V = Exercise::Ventilation;
    switch (ventilation) {
        case V::normal: return "Breathe";
        case V::pressureLevel: return "Breath to a pressure";
        case V::hold: return "Hold";
        case V::free: return "Free breathing";
        case V::hyper: return "Fast breathing";
        case V::maximal: return "Maximal breath";
        case V::passive: return "Passive breath";
        case V::squeeze: return "Squeeze";
    }
    return {};
}

std::string_view directionTitle(Exercise::Direction direction) {
    using D = Exercise::Direction;
    switch (direction) {
        case D::in: return "In";
        case D::out: return "Out";
        case D::undefined: return "Either";
    }
    return {};
}

std::string minutes(std::int64_t seconds) {
    // Any remainder keeps the whole length in seconds: 3601 gives "3601 s", not a mix of units.
    // Zero has no remainder and gives "0 min".
    if (seconds % 60 != 0) return fmt::format("{} s", seconds);
    return fmt::format("{} min", seconds / 60);
}

std::string counted(std::int64_t count, std::string_view word) {
    // Just the count 1 drops the "s", so 0 gives "0 rounds". The word must be one whose plural is
    // formed by adding "s".
    return fmt::format("{} {}{}", count, word, count == 1 ? "" : "s");
}

std::string phaseSummary(const CustomExerciseDraft::Segment& phase) {
    // The direction is lowercased because it stands in the middle of the line: a hold with an
    // undefined direction gives "Hold, breath either, ends after a time".
    std::string summary = fmt::format("{}, breath {}, {}", ventilationTitle(phase.ventilation),
                                      unicodeText::lowercased(directionTitle(phase.direction)),
                                      phase.end == CustomExerciseDraft::SegmentEnd::time ? "ends after a time"
                                                                                         : "ends after breaths");
    if (phase.prepare) summary += ", get-ready";
    if (phase.hasTarget) summary += ", pressure target";
    return summary;
}

}  // namespace ventaro::BuilderText
