// Exercises recreated from the descriptions and voice cues of classic exercises.

#include "VentaroCore/BuiltInSegments.h"
#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro::ExerciseCatalog {

using namespace builtIn;

namespace {

// Lengths are in seconds, one to ten minutes. Each exercise that takes this list also names a
// defaultDurationSec, 180 or 300, and both figures are in it; removing either one here would leave
// those exercises with a default that is not among their choices.
std::vector<std::int64_t> shortLengths() {
    return {60, 120, 180, 300, 420, 600};
}

// The session is measured in breaths, not time: ten repeats of one inhale and one exhale, in one
// round, so no durationsSec is set. Only the exhale carries a target. Its three figures run
// beginner, intermediate, expert, so an expert aims for 0.9 of full strength.
Exercise expiratoryFoundation() {
    // Designated initializers have to follow the order in which Exercise declares its fields, here
    // and in the functions below, or the code does not compile. A field that is not named keeps
    // its default, as legacyPacer does.
    return {
        .id = 3100001,
        .key = "expiratory_foundation",
        .name = "Expiratory Foundation",
        .description = "Controlled inhalations and powerful exhalations focused on expiratory strength.",
        .display = Exercise::Display::circularRepetition,
        .dials = dials("B", "1"),
        .patterns = {{.repeat = 10,
                      .segments = {oneBreath(V::pressureLevel, D::in, "INHALE NORMALLY"),
                                   oneBreath(V::pressureLevel, D::out, "EXHALE WITH FULL POWER",
                                             PerLevel<double>(0.5, 0.7, 0.9))}}},
        .rounds = 1,
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues. The mirror of Inspiratory "
            "Foundation: 10 rounds, targets of 50, 70, or 90% of your breath-out strength.",
    };
}

// The lead-in is a pattern of its own with repeat 1, so it stays out of the breathing cycle, whose
// pattern sets no repeat. One cycle is 4 + 7 + 8 = 19 s. Four cycles with the lead-in take 4 + 4 *
// 19 = 80 s, which is more than the shortest length on offer, 60 s.
Exercise fourSevenEight() {
    return {
        .id = 3100002,
        .key = "4_7_8_breathing",
        .name = "4 7 8 Breathing",
        .description = "Controlled 4-7-8 breathing method focused on relaxation and recovery.",
        .display = Exercise::Display::circle,
        .dials = dials("A", "1"),
        .durationsSec = shortLengths(),
        .defaultDurationSec = 300,
        .patterns = {{.repeat = 1,
                      .segments = {timed(V::free, D::undefined, "PREPARE TO INHALE", Seconds(4), true)}},
                     {.segments = {timed(V::normal, D::in, "INHALE NORMALLY", Seconds(4)),
                                   timed(V::hold, D::undefined, "HOLD", Seconds(7)),
                                   timed(V::normal, D::out, "EXHALE NORMALLY", Seconds(8))}}},
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Prepare 4 s, then inhale 4, hold 7, exhale 8. Dr. Harlan suggests starting with 4 cycles.",
    };
}

// Two inhales follow each other on purpose: the second is the short top-up and needs its own cue,
// so merging them into one 4 s inhale would lose it. Only the exhale grows with the level, giving
// cycles of 10, 11 and 12 s. Even the shortest exhale, 6 s, outlasts both inhales together.
Exercise cyclicSighing() {
    return {
        .id = 3100003,
        .key = "cyclic_sighing",
        .name = "Cyclic Sighing",
        .description = "Cyclic sigh breathing focused on relaxation and recovery.",
        .display = Exercise::Display::circle,
        .dials = dials("A", "1"),
        .durationsSec = shortLengths(),
        .defaultDurationSec = 300,
        .patterns = {{.segments = {timed(V::normal, D::in, "INHALE NORMALLY", Seconds(3)),
                                   timed(V::normal, D::in, "INHALE A LITTLE MORE", Seconds(1)),
                                   timed(V::normal, D::out, "EXHALE SLOWLY", Seconds(6, 7, 8))}}},
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues and the cyclic sighing method "
            "(Corvell et al., 2023): a full breath in, a short top-up, and a long breath out.",
    };
}

// The exhale is longer than the inhale at every level: 6 against 4, 8 against 4, 10 against 5. The
// cycles of 10, 12 and 15 s come to 6, 5 and 4 breaths a minute, so a higher level means slower
// breathing. Keep both properties when changing a figure.
Exercise recovery() {
    return {
        .id = 3100004,
        .key = "recovery",
        .name = "Recovery",
        .description = "Extended exhalations focused on clearing CO₂ and supporting recovery.",
        .display = Exercise::Display::circle,
        .dials = dials("A", "1"),
        .durationsSec = shortLengths(),
        .defaultDurationSec = 300,
        .patterns = {{.segments = {timed(V::normal, D::in, "RELAX, INHALE GENTLY", Seconds(4, 4, 5)),
                                   timed(V::normal, D::out, "EXHALE SLOWLY", Seconds(6, 8, 10))}}},
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues, modeled on the Control exercise "
            "with longer breaths out.",
    };
}

// The key and the name differ here, so neither can be derived from the other; toJson writes both.
// Inhale and exhale have equal lengths at each level, for cycles of 10, 12 and 14 s. The default
// of 180 s therefore holds 18 beginner breaths or 15 intermediate ones. The dials also change with
// the level, unlike those of the exercises above.
Exercise ignite() {
    return {
        .id = 3100005,
        .key = "warm_up",
        .name = "Ignite",
        .description = "Prolonged guided breaths designed to warm up the respiratory system.",
        .display = Exercise::Display::followTheLine,
        .dials = {{"B", "2"}, {"C", "3"}, {"D", "4"}},
        .durationsSec = shortLengths(),
        .defaultDurationSec = 180,
        .patterns = {{.segments = {timed(V::normal, D::in, "INHALE SLOWLY", Seconds(5, 6, 7)),
                                   timed(V::normal, D::out, "EXHALE SLOWLY", Seconds(5, 6, 7))}}},
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues. Long, even breaths against light "
            "resistance. Studies warm up with about 2 sets of 30 breaths at 40% of breath-in strength.",
    };
}

// The order of the segments matters: the lungs are emptied before the first hold and filled before
// the second, and free breathing closes the round. The timed parts add up to 20 + 15 + 10 + 10 =
// 55 s for a beginner, 85 s for intermediate and 115 s for an expert, with two untimed breaths on
// top. Three rounds set the length, so there are no durationsSec. The note holds the safety advice
// and should stay with the holds.
Exercise frostline() {
    return {
        .id = 3100006,
        .key = "frostline",
        .name = "Frostline",
        .description = "Hyperventilation and breath holds focused on CO₂ tolerance.",
        .display = Exercise::Display::graph,
        .dials = dials("A", "1"),
        .patterns = {{.repeat = 1,
                      .segments = {timed(V::hyper, D::undefined, "HYPERVENTILATE", Seconds(20, 30, 45)),
                                   oneBreath(V::pressureLevel, D::out, "EMPTY YOUR LUNGS"),
                                   timed(V::hold, D::undefined, "HOLD WITH EMPTY LUNGS", Seconds(15, 30, 45)),
                                   oneBreath(V::pressureLevel, D::in, "FILL YOUR LUNGS"),
                                   timed(V::hold, D::undefined, "HOLD", Seconds(10, 15, 15)),
                                   timed(V::free, D::undefined, "BREATHE FREELY", Seconds(10))}}},
        .rounds = 3,
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues and the Tovin Rask method, with "
            "shorter holds. Sit or lie down, never practice in or near water or while driving.",
    };
}

// Timed and untimed segments are mixed: the breaths have no seconds and only the hold does, 3, 4
// or 5 s. The number of cycles that fit a chosen length thus depends on the user's own pace. The
// inhale target stays low, 0.1 to 0.3, and the exhale has none.
Exercise footworkCorePower() {
    return {
        .id = 3100007,
        .key = "footwork_core_power",
        .name = "Footwork Core Power",
        .description = "Controlled breathing combined with core muscle engagement.",
        .display = Exercise::Display::graph,
        .dials = {{"B", "2"}, {"D", "4"}, {"E", "5"}},
        .durationsSec = shortLengths(),
        .defaultDurationSec = 300,
        .patterns = {{.segments = {oneBreath(V::pressureLevel, D::in, "INHALE AND CONTRACT",
                                             PerLevel<double>(0.1, 0.2, 0.3)),
                                   timed(V::hold, D::undefined, "HOLD AND TIGHTEN CORE", Seconds(3, 4, 5)),
                                   oneBreath(V::pressureLevel, D::out, "EXHALE AND RELAX")}}},
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues. The \"Hold and tighten core\" cue "
            "is used by no other session.",
    };
}

// Twelve fast breaths take 12 * 4 = 48 s and three slow ones 3 * 10 = 30 s, so one pass through
// both patterns is 78 s. None of the offered lengths is a multiple of that: 300 s holds three
// passes, 234 s, and 66 s of a fourth. The timing is the same at every level; only the dials
// differ.
Exercise powerEndurance() {
    return {
        .id = 3100008,
        .key = "power_endurance",
        .name = "Power Endurance",
        .description = "Timed breathing focused on rhythm and respiratory pacing.",
        .display = Exercise::Display::followTheLine,
        .dials = {{"C", "3"}, {"D", "4"}, {"E", "5"}},
        .durationsSec = shortLengths(),
        .defaultDurationSec = 300,
        .patterns = {{.repeat = 12,
                      .segments = {timed(V::normal, D::in, "INHALE", Seconds(2)),
                                   timed(V::normal, D::out, "EXHALE", Seconds(2))}},
                     {.repeat = 3,
                      .segments = {timed(V::normal, D::in, "INHALE SLOWLY", Seconds(4)),
                                   timed(V::normal, D::out, "EXHALE SLOWLY", Seconds(6))}}},
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues: 12 fast breaths, then 3 slow "
            "recovery breaths, repeated until the time runs out.",
    };
}

// The opening exhale sits in a pattern with repeat 1, apart from the cycle that runs four times.
// That repeat of 4 supplies the rounds the note speaks of, while the rounds field stays 1. A cycle
// lasts 36, 43 or 47 s by level, so the timed parts total 3 + 4 * 36 = 147 s for a beginner, 175 s
// and 191 s for the others.
Exercise betterServe() {
    return {
        .id = 3100009,
        .key = "better_serve",
        .name = "Better Serve",
        .description = "Hyperventilation and regulated breathing cycles ending with a short breath hold.",
        .display = Exercise::Display::graph,
        .dials = {{"B", "2"}, {"D", "4"}, {"E", "5"}},
        .patterns = {{.repeat = 1,
                      .segments = {timed(V::free, D::undefined, "PREPARE TO EXHALE", Seconds(3), true),
                                   oneBreath(V::pressureLevel, D::out, "EXHALE NORMALLY")}},
                     {.repeat = 4,
                      .segments = {timed(V::hyper, D::undefined, "HYPERVENTILATE", Seconds(5, 10, 14)),
                                   timed(V::normal, D::in, "INHALE SLOWLY", Seconds(4)),
                                   timed(V::normal, D::out, "EXHALE SLOWLY", Seconds(6)),
                                   timed(V::normal, D::in, "INHALE SLOWLY", Seconds(4)),
                                   timed(V::normal, D::out, "EXHALE SLOWLY", Seconds(6)),
                                   timed(V::normal, D::in, "INHALE", Seconds(3)),
                                   timed(V::hold, D::undefined, "HOLD", Seconds(3, 5, 5)),
                                   timed(V::free, D::undefined, "BREATHE FREELY", Seconds(5))}}},
        .rounds = 1,
        .origin = ExerciseOrigin::recreated,
        .originNote =
            "Rebuilt from the exercise's description and voice cues, modeled on the Power exercise and "
            "ending each round with a short hold, as before a serve.",
    };
}

}  // namespace

// Returns a reference to a list that lives until the program ends, so callers may keep it without
// copying.
const std::vector<Exercise>& recreated() {
    // A local static is built on the first call, and the language makes that first call safe
    // across threads. The order is by ascending id, and the catalog test expects ids 3100001 to
    // 3100009 in just this order, so a new exercise goes at the end and the test's range grows
    // with it.
    static const std::vector<Exercise> exercises{
        expiratoryFoundation(), fourSevenEight(), cyclicSighing(), recovery(), ignite(), frostline(),
        footworkCorePower(),    powerEndurance(), betterServe(),
    };
    return exercises;
}

}  // namespace ventaro::ExerciseCatalog
