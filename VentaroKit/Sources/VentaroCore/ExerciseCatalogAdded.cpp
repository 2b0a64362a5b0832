// Inspiratory Foundation and the exercises this app adds: strength sets, resonance breathing, the
// two freediving tables and recovery breathing.

#include "VentaroCore/BuiltInSegments.h"
#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro::ExerciseCatalog {

using namespace builtIn;

namespace {

// Shared by both tables, whose descriptions say "Eight" in words. The CO₂ rests shrink by 10
// seconds a row from 90, so eight rows end at 20 and a tenth row would have a rest of 0.
constexpr std::int64_t tableRows = 8;

// Both phases end on a counted breath, not on time, so the session lasts as long as thirty breaths
// out and in take. The intensity sits on the breath in alone: 0.5 for beginner, 0.6 for
// intermediate, 0.7 for expert, the same figures the origin note quotes as percentages.
Exercise thirtyBreathStrength() {
    return {
        .id = 3000001,
        .key = "thirtyBreathStrength",
        .name = "30-Breath Strength",
        .description =
            "Thirty strong breaths in against resistance, the standard inspiratory muscle training protocol.",
        .display = Exercise::Display::bar,
        .dials = dials("F", "1"),
        .patterns = {{.repeat = 30,
                      .segments = {oneBreath(V::pressureLevel, D::out, "EXHALE NORMALLY"),
                                   oneBreath(V::pressureLevel, D::in, "INHALE WITH FULL POWER",
                                             PerLevel<double>(0.5, 0.6, 0.7))}}},
        .rounds = 1,
        .origin = ExerciseOrigin::thisApp,
        .originNote =
            "Inspiratory muscle training studies use 30 breaths at 50% or more of maximal breath-in "
            "pressure, once or twice a day. Targets: 50, 60, or 70% of your lung test value.",
    };
}

// The body is a set of five breath pairs followed by a 60-second rest, and five rounds repeat that
// body, giving 5 × 5 = 25 strong breaths out. The rest is a pattern of its own because inside the
// first one it would come after every breath.
Exercise breathOutStrengthSets() {
    return {
        .id = 3000002,
        .key = "breathOutStrengthSets",
        .name = "Breath-out Strength Sets",
        .description = "Five sets of five strong breaths out, with rest between the sets.",
        .display = Exercise::Display::bar,
        .dials = dials("A", "6"),
        .patterns = {{.repeat = 5,
                      .segments = {oneBreath(V::pressureLevel, D::in, "INHALE DEEPLY"),
                                   oneBreath(V::pressureLevel, D::out, "EXHALE WITH FULL POWER",
                                             PerLevel<double>(0.6, 0.7, 0.75))}},
                     {.repeat = 1,
                      .segments = {timed(V::free, D::undefined, "REST AND BREATHE NORMALLY", Seconds(60))}}},
        .rounds = 5,
        .origin = ExerciseOrigin::thisApp,
        .originNote =
            "Expiratory muscle strength training (EMST) uses 5 sets of 5 breaths at about 75% of maximal "
            "breath-out pressure. Targets: 60, 70, or 75% of your lung test value.",
    };
}

// One cycle takes 5 + 6 = 11 seconds, and 60 / 11 is about 5.5 breaths per minute, the figure in
// the description. Neither the pattern's repeat nor the rounds are set, so the chosen length ends
// the session. That is why this exercise offers lengths, with the default of 600 among them.
Exercise resonanceBreathing() {
    return {
        .id = 3000003,
        .key = "resonanceBreathing",
        .name = "Resonance Breathing",
        .description = "Slow, even breathing at about 5.5 breaths per minute.",
        .display = Exercise::Display::circle,
        .dials = dials("A", "1"),
        .durationsSec = {120, 300, 600, 900, 1200},
        .defaultDurationSec = 600,
        .patterns = {{.segments = {timed(V::normal, D::in, "INHALE SLOWLY", Seconds(5)),
                                   timed(V::normal, D::out, "EXHALE SLOWLY", Seconds(6))}}},
        .origin = ExerciseOrigin::thisApp,
        .originNote =
            "Heart rate variability biofeedback uses a pace near 6 breaths per minute. This uses 5 "
            "seconds in and 6 seconds out.",
    };
}

// One table row: rest, a 3-second breath in, then the hold. The rest is a single number shared by
// the levels, while the hold may differ per level. Rows change from one to the next, so each is a
// separate pattern with repeat 1 and cannot be folded into one pattern with a higher repeat.
Exercise::Pattern tableRow(std::int64_t restSeconds, const Seconds& hold) {
    return {.repeat = 1,
            .segments = {timed(V::free, D::undefined, "BREATHE CALMLY", Seconds(restSeconds)),
                         timed(V::normal, D::in, "INHALE DEEPLY", Seconds(3)),
                         timed(V::hold, D::undefined, "HOLD YOUR BREATH", hold)}};
}

// Holds what the two tables have in common, so they differ in id, texts and rows only. The rows
// run once and carry the whole length of the session, hence one round and no offered lengths.
// Texts and rows are taken by value and moved on, which spares copying them.
Exercise freedivingTable(std::int64_t id, std::string key, std::string name, std::string description,
                         std::string originNote, std::vector<Exercise::Pattern> rows) {
    return {
        .id = id,
        .key = std::move(key),
        .name = std::move(name),
        .description = std::move(description),
        .display = Exercise::Display::graph,
        .dials = dials("A", "1"),
        .patterns = std::move(rows),
        .rounds = 1,
        .origin = ExerciseOrigin::thisApp,
        .originNote = std::move(originNote),
    };
}

Exercise buildCO2Table() {
    std::vector<Exercise::Pattern> rows;
    // Row 0 rests 90 seconds and row 7 rests 90 - 70 = 20, while the hold stays at 30, 45 or 60.
    // For a beginner the table adds up to 440 seconds of rest, 24 of breathing in and 240 of
    // holding, 704 in total. The texts below repeat these numbers and have to change with them.
    for (std::int64_t row = 0; row < tableRows; ++row)
        rows.push_back(tableRow(90 - 10 * row, Seconds(30, 45, 60)));
    return freedivingTable(
        3000004, "co2Table", "CO₂ Table",
        "Eight breath holds of the same length with shorter rests each round. Builds CO₂ tolerance.",
        "Freediving CO₂ table: holds of 30, 45, or 60 seconds, rests from 90 down to 20 seconds. Sit down, "
        "and "
        "never practice breath holds in or near water.",
        std::move(rows));
}

Exercise buildO2Table() {
    std::vector<Exercise::Pattern> rows;
    // Here the rest is fixed and the holds grow: 20, 30 and 45 seconds in row 0 become 90, 100 and
    // 115 in row 7.
    for (std::int64_t row = 0; row < tableRows; ++row)
        rows.push_back(tableRow(120, Seconds(20 + 10 * row, 30 + 10 * row, 45 + 10 * row)));
    return freedivingTable(
        3000005, "o2Table", "O₂ Table",
        "Eight breath holds that get longer each round, with the same rest. Builds tolerance to low oxygen.",
        "Freediving O₂ table: 2-minute rests, holds that grow by 10 seconds from 20, 30, or 45 seconds. Sit "
        "down, "
        "and never practice breath holds in or near water.",
        std::move(rows));
}

// The lead-in and the closing rest are patterns of their own, so they occur once per round while
// the hook breath between them occurs four times. A beginner round takes 4 + 4 × (2 + 2 + 2) + 15
// = 43 seconds, and three rounds take 129. The trailing true marks the lead-in as a prepare phase.
Exercise buildRecoveryBreathing() {
    return {
        .id = 3000006,
        .key = "recoveryBreathing",
        .name = "Recovery Breathing",
        .description =
            "The hook breath freedivers take right after surfacing: a passive breath out, a quick full "
            "breath in, and a short hold with gentle pressure.",
        .display = Exercise::Display::graph,
        .dials = dials("A", "1"),
        .patterns =
            {{.repeat = 1,
              .segments = {timed(V::free, D::undefined, "IMAGINE YOU JUST SURFACED", Seconds(4), true)}},
             {.repeat = 4,
              .segments = {timed(V::passive, D::out, "EXHALE PASSIVELY", Seconds(2)),
                           timed(V::maximal, D::in, "QUICK, FULL INHALE", Seconds(2)),
                           timed(V::hold, D::undefined, "HOLD AND PRESS GENTLY", Seconds(2, 3, 3))}},
             {.repeat = 1, .segments = {timed(V::free, D::undefined, "BREATHE CALMLY", Seconds(15))}}},
        .rounds = 3,
        .origin = ExerciseOrigin::thisApp,
        .originNote =
            "Recovery breathing is the first few breaths after a dive. Let a short breath out happen on its "
            "own, "
            "take a fast, full breath in, then hold it for 2 or 3 seconds while pressing gently, as if "
            "saying "
            "\"hook\" with the throat closed. The pressure helps blood and oxygen reach the brain while the "
            "lungs "
            "reload, and lowers the risk of a blackout in the first seconds at the surface. Do 3 to 5 of "
            "them "
            "after every hold and every dive. Sit down, and never practice breath holds in or near water.",
    };
}

}  // namespace

// Unlike the 30-breath exercise below it in the catalog, the effort per level is a work target of
// the whole exercise, and its segments carry no intensity.
const Exercise& inspiratoryFoundation() {
    static const Exercise exercise{
        .id = 2100012,
        .key = "InspiratoryFoundationTraining",
        .name = "Inspiratory Foundation",
        .description =
            "A fundamental breathing pattern based on years of study that creates strength and "
            "flexibility in the respiratory muscles.",
        .display = Exercise::Display::circularRepetition,
        .dials = dials("A", "1"),
        .patterns = {{.repeat = 30,
                      .segments = {oneBreath(V::pressureLevel, D::out, "CALMLY EMPTY YOUR LUNGS"),
                                   oneBreath(V::pressureLevel, D::in, "INHALE WITH FULL POWER")}}},
        .rounds = 1,
        .workTarget = PerLevel<double>(0.5, 0.7, 0.9),
        .origin = ExerciseOrigin::ventaro,
        .originNote = "Runs on the exercise pacer with the original rounds, dials, and work score.",
    };
    return exercise;
}

const std::vector<Exercise>& added() {
    // The order is part of the contract: the accessors below pick their exercise by position, so a
    // new entry belongs at the end.
    static const std::vector<Exercise> exercises{
        thirtyBreathStrength(), breathOutStrengthSets(), resonanceBreathing(),
        buildCO2Table(),        buildO2Table(),          buildRecoveryBreathing(),
    };
    return exercises;
}

const Exercise& co2Table() {
    return added()[3];
}
const Exercise& o2Table() {
    return added()[4];
}
const Exercise& recoveryBreathing() {
    // The last of six entries. The index is not range-checked, so shortening the list means
    // adjusting these accessors too.
    return added()[5];
}

}  // namespace ventaro::ExerciseCatalog
