/*
 * Turns an exercise, a level and a few flags into the texts, rows and lengths of the setup form.
 * It keeps no state, so the form can ask again after a change and gets an answer for the new
 * input. A session's length takes two steps: initialLength proposes one to start the form with,
 * and sessionLength later turns the chosen one into what the controller is made with.
 */
#include "Pneumora/Training/TrainingSetup.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/UnicodeText.h"

namespace ventaro::TrainingSetup {
namespace {

constexpr std::int64_t roundsSessionSeconds = 3600;

// A duration wins over a breath count: 4000 ms gives "4 s" even if a count is set. With neither,
// the row shows its label and an empty value.
std::string segmentValue(const Exercise::Segment& segment, TrainingLevel level) {
    if (segment.durationMs)
        return numberFormat::fixed(static_cast<double>((*segment.durationMs)[level]) / 1000, 0) + " s";
    if (segment.count) {
        const std::int64_t count = (*segment.count)[level];
        return count == 1 ? std::string("1 breath") : fmt::format("{} breaths", count);
    }
    return {};
}

// A lone pattern needs no part number, so it gets a header only from two repeats up. Among
// several, index 1 with 3 repeats gives id "part-1", label "Part 2" and value "× 3"; a repeat of 1
// leaves the value empty.
std::optional<PhaseRow> headerRow(const Exercise::Pattern& pattern, std::size_t index,
                                  std::size_t patternCount) {
    const std::string id = fmt::format("part-{}", index);
    if (patternCount == 1) {
        if (!pattern.repeat || *pattern.repeat < 2) return std::nullopt;
        return PhaseRow{id, fmt::format("Repeat {} times", *pattern.repeat), "", true};
    }
    std::string value;
    if (!pattern.repeat)
        value = "repeats";  // until the session's time runs out
    else if (*pattern.repeat >= 2)
        value = fmt::format("× {}", *pattern.repeat);
    return PhaseRow{id, fmt::format("Part {}", index + 1), value, true};
}

}  // namespace

bool usesPressureTarget(const Exercise& exercise) {
    return std::ranges::any_of(exercise.patterns, [](const Exercise::Pattern& pattern) {
        return std::ranges::any_of(
            pattern.segments, [](const Exercise::Segment& segment) { return segment.intensity.has_value(); });
    });
}

// Goes by the key, so a table rebuilt from a personal best counts only while it keeps that key.
bool isApneaTable(const Exercise& exercise) {
    return exercise.key == "co2Table" || exercise.key == "o2Table";
}

bool offersDuplicate(const Exercise& exercise) {
    return exercise.id < firstCustomID;
}

bool canStart(const Exercise& exercise, bool trainerStreaming) {
    return trainerStreaming || exercise.isTimedOnly();
}

// Looks at the trainer alone, so a disabled button can read "Start without trainer" too.
std::string startLabel(bool trainerStreaming) {
    return trainerStreaming ? "Start" : "Start without trainer";
}

// The notes are independent and can add up: without a lung test, an exercise with both a pressure
// target and a work target gets two warnings. The order of the checks is the order in the list.
std::vector<Note> notes(const Exercise& exercise, const Circumstances& circumstances) {
    std::vector<Note> out;
    if (usesPressureTarget(exercise) && !circumstances.hasLungTest)
        out.push_back(
            {"This exercise sets its target from your lung test. Without one, it uses a default of 75 hPa.",
             true});
    if (!circumstances.trainerStreaming && exercise.isTimedOnly())
        out.push_back(
            {"The trainer is not connected. This exercise can run on the timer alone, without a score.",
             false});
    if (isApneaTable(exercise) && !circumstances.hasApneaRecord)
        out.push_back(
            {"Take a static apnea test in Freediving to build this table from your personal best. "
             "Until then it uses fixed holds.",
             true});
    if (exercise.workTarget && !circumstances.hasLungTest)
        out.push_back(
            {"The score compares your breath-in work with a target from your lung test. Without a lung "
             "test, there is no score.",
             true});
    return out;
}

std::vector<PhaseRow> phaseRows(const Exercise& exercise, TrainingLevel level) {
    std::vector<PhaseRow> rows;
    const std::size_t patternCount = exercise.patterns.size();
    for (std::size_t p = 0; p < patternCount; ++p) {
        const Exercise::Pattern& pattern = exercise.patterns[p];
        if (auto header = headerRow(pattern, p, patternCount)) rows.push_back(std::move(*header));
        for (std::size_t s = 0; s < pattern.segments.size(); ++s) {
            const Exercise::Segment& segment = pattern.segments[s];
            // Pattern 0, segment 2 gives "0-2", which cannot clash with a header's "part-0".
            rows.push_back({fmt::format("{}-{}", p, s), unicodeText::capitalized(segment.text),
                            segmentValue(segment, level), false});
        }
    }
    return rows;
}

std::string lengthLabel(std::int64_t seconds) {
    return fmt::format("{} min", seconds / 60);
}

std::string roundsText(std::int64_t rounds) {
    return rounds < 2 ? std::string("Ends when all phases are done") : fmt::format("{} rounds", rounds);
}

std::int64_t initialLength(const Exercise& exercise, std::optional<std::int64_t> plannedMinutes) {
    // Also keeps an empty list away from minmax and front below, which both need at least one
    // element.
    if (!plannedMinutes || exercise.rounds || exercise.durationsSec.empty())
        return exercise.defaultDurationSec;
    // A target beyond every offered length picks the same one as that length itself would, so
    // clamping keeps huge planned minutes from overflowing.
    const auto [shortest, longest] = std::ranges::minmax(exercise.durationsSec);
    std::int64_t target = 0;
    // On overflow the product is unusable, so the sign of the minutes picks the end of the range.
    if (__builtin_mul_overflow(*plannedMinutes, std::int64_t{60}, &target))
        target = *plannedMinutes < 0 ? shortest : longest;
    const double wanted = static_cast<double>(std::clamp(target, shortest, longest));
    std::int64_t best = exercise.durationsSec.front();
    double bestDistance = std::abs(static_cast<double>(best) - wanted);
    for (const std::int64_t seconds : exercise.durationsSec) {
        const double distance = std::abs(static_cast<double>(seconds) - wanted);
        // Strictly less, so the earlier of two equals stays: with 120 and 360 offered, 4 minutes
        // is 240, 120 away from both, and gives 120. 5 minutes is 300 and gives 360.
        if (distance < bestDistance) {
            best = seconds;
            bestDistance = distance;
        }
    }
    return best;
}

std::int64_t sessionLength(const Exercise& exercise, std::int64_t chosenSeconds) {
    return exercise.rounds ? roundsSessionSeconds : chosenSeconds;
}

}  // namespace ventaro::TrainingSetup
