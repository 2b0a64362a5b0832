// The builder's checks, in the order the screen lists their messages.

#include <algorithm>

#include <fmt/format.h>

#include "VentaroCore/CustomExerciseDraft.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/UnicodeText.h"

namespace ventaro {

namespace {

using Draft = CustomExerciseDraft;

// The limit itself is allowed, since the total is refused only when it is greater.
constexpr double maximumRoundsSeconds = 3600;

// True as soon as one level matches, so a phase gets one message per rule however many of its
// levels break it.
template <class T, class Pred>
bool anyLevel(const PerLevel<T>& values, Pred pred) {
    return pred(values.beginner) || pred(values.intermediate) || pred(values.expert);
}

// Both limits count as inside. Callers with 64-bit counts name the type, because the plain int
// limits would otherwise make T ambiguous.
template <class T>
bool outside(T value, T lower, T upper) {
    return !(lower <= value && value <= upper);  // not-a-number is outside too
}

// Compares whole strings, case included: neither "10" nor "a" matches a dial value.
bool isOneOf(const std::string& value, const std::array<std::string, 6>& allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Appends to the caller's list and does not stop at the first problem, so one phase can add
// several messages. The prefix reads like "Part 1, phase 2".
void checkPhase(const Draft::Segment& phase, const std::string& prefix, std::vector<std::string>& issues) {
    using End = Draft::SegmentEnd;
    if (unicodeText::trimmed(phase.text).empty()) issues.push_back(prefix + " needs an instruction.");
    // A length is checked only where it ends the phase; one left over in a phase that ends after
    // breaths may hold anything.
    if (phase.end == End::time && anyLevel(phase.seconds, [](double s) { return outside(s, 0.5, 86400.0); }))
        issues.push_back(prefix + ": length must be 0.5 seconds to 24 hours.");
    if (phase.end == End::breaths &&
        anyLevel(phase.breaths, [](std::int64_t n) { return outside<std::int64_t>(n, 1, 100); }))
        issues.push_back(prefix + ": 1 to 100 breaths.");
    // Separate from the range check, so a hold with 0 breaths gets both messages.
    if (phase.end == End::breaths && phase.ventilation == Exercise::Ventilation::hold)
        issues.push_back(prefix + ": a hold must end after a time, not after breaths.");
    if (phase.hasTarget && phase.direction == Exercise::Direction::undefined)
        issues.push_back(prefix + ": a pressure target needs a breath in or out.");
    // Any fraction above 0 passes, even one below the 1 % the message names.
    if (phase.hasTarget && anyLevel(phase.target, [](double t) { return !(t > 0 && t <= 1); }))
        issues.push_back(prefix + ": the target must be 1 to 100% of your lung test value.");
}

}  // namespace

// Collects every problem instead of stopping at the first. The order of the checks is the order of
// the messages, so moving one changes what the user sees.
std::vector<std::string> Draft::validate() const {
    std::vector<std::string> issues;
    if (unicodeText::trimmed(name).empty()) issues.emplace_back("Give the exercise a name.");
    // Counts the name untrimmed: 61 blanks are both empty and too long.
    if (unicodeText::graphemeCount(name) > CustomExercises::nameLimit)
        issues.emplace_back("Keep the name to 60 characters or fewer.");
    // What an import keeps of a name: a longer one would read differently on the other device after a sync.
    if (name.size() > CustomExercises::nameBytesLimit)
        issues.emplace_back("Keep the name to 240 bytes or fewer; emoji and accented letters take 2 or more each.");
    for (TrainingLevel level : allCases<TrainingLevel>()) {
        const DialSetting& dial = dials[level];
        // One message covers both dials of a level.
        if (!isOneOf(dial.inhale, DialSetting::inhaleValues) || !isOneOf(dial.exhale, DialSetting::exhaleValues))
            issues.push_back(title(level) + ": dials must be A to F and 1 to 6.");
    }

    if (patterns.empty()) issues.emplace_back("Add at least one part.");
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const Pattern& part = patterns[i];
        // Users see parts counted from 1, so index 0 is "Part 1".
        const std::string prefix = fmt::format("Part {}", i + 1);
        if (part.segments.empty()) issues.push_back(prefix + " has no phases.");
        // With rounds no part may be open-ended, not even the last, because it would never hand
        // over to the next round.
        if (part.untilTimeRunsOut && length == Length::rounds)
            issues.push_back(prefix +
                             " repeats until time runs out, but the exercise has a set number of rounds. "
                             "Give it a repeat count.");
        // Adding 1 to the index, rather than taking 1 from the unsigned size, cannot wrap around.
        if (part.untilTimeRunsOut && length == Length::chosen && i + 1 != patterns.size())
            issues.push_back(prefix +
                             " repeats until time runs out, so the parts after it never play. "
                             "Only the last part can do that.");
        // An open-ended part does not use its count, so even -5 passes there.
        if (!part.untilTimeRunsOut && outside<std::int64_t>(part.repeatCount, 1, 999))
            issues.push_back(prefix + ": repeat 1 to 999 times.");
        for (std::size_t j = 0; j < part.segments.size(); ++j)
            checkPhase(part.segments[j], fmt::format("{}, phase {}", prefix, j + 1), issues);
    }

    // Only the settings of the chosen kind of length are checked: an exercise in rounds may have
    // no session lengths at all.
    if (length == Length::rounds) {
        if (outside<std::int64_t>(rounds, 1, 100)) issues.emplace_back("Choose 1 to 100 rounds.");
        // Uses the rounds as they stand, also when they were just refused.
        for (TrainingLevel level : allCases<TrainingLevel>())
            if (timedSeconds(level) * static_cast<double>(rounds) > maximumRoundsSeconds)
                issues.push_back(title(level) + ": all rounds together must take an hour or less.");
    } else {
        if (durationsSec.empty()) issues.emplace_back("Offer at least one session length.");
        // One message, however many lengths are out of range.
        if (std::any_of(durationsSec.begin(), durationsSec.end(),
                        [](std::int64_t s) { return outside<std::int64_t>(s, 30, 7200); }))
            issues.emplace_back("Session lengths must be 30 seconds to 2 hours.");
        // An empty list fails here as well, so it gives two messages. The default needs no range
        // check of its own, as it must equal a length checked above.
        if (std::find(durationsSec.begin(), durationsSec.end(), defaultDurationSec) == durationsSec.end())
            issues.emplace_back("The default length must be one of the offered lengths.");
    }
    return issues;
}

}  // namespace ventaro
