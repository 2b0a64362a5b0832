// The exercises built in code, written out in the notation of their listings: per-level values as
// beginner / intermediate / expert (one value when all three agree), lengths in seconds.

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro {
namespace {

// Writes a per-level value in listing notation. The three levels collapse to one text only when
// all of them agree: 2, 2, 2 gives "2", whereas 10, 15, 15 stays "10 / 15 / 15". The values are
// compared before they are formatted, so T needs an equality operator.
template <class T, class Text>
std::string levels(const PerLevel<T>& values, Text text) {
    if (values.beginner == values.intermediate && values.intermediate == values.expert)
        return text(values.beginner);
    return text(values.beginner) + " / " + text(values.intermediate) + " / " + text(values.expert);
}

// The default format gives the shortest text that reads back as the same double, so 0.75 stays
// "0.75" and a length of 5 seconds appears as "5", as the listings write it.
std::string number(double value) {
    return fmt::format("{}", value);
}

// An absent value becomes a dash, which keeps it apart from a present zero. The scale turns stored
// milliseconds into the seconds of the listings.
template <class T>
std::string optionalLevels(const std::optional<PerLevel<T>>& values, double scale = 1) {
    if (!values) return "—";
    // The cast comes before the division, so an integer length keeps its fraction: 2500 with a
    // scale of 1000 gives 2.5, where integer division would give 2.
    return levels(*values, [scale](T value) { return number(static_cast<double>(value) / scale); });
}

// Folds the fields that belong to the exercise as a whole into one line, so that one string
// comparison covers them and a failure shows them side by side. Description and origin note are
// left out and compared separately because of their length.
std::string header(const Exercise& e) {
    // A slash without spaces joins the two dials of one level, and a slash with spaces separates
    // levels: "B/2 / C/3 / D/4" is three settings.
    const std::string dials = levels(e.dials, [](const DialSetting& d) { return d.inhale + "/" + d.exhale; });
    const std::string lengths =
        e.durationsSec.empty() ? "none" : fmt::format("[{}]", fmt::join(e.durationsSec, ", "));
    // Absent rounds are spelled out, since they mean a session that runs for the chosen length.
    // The last field goes through source(), which reads a missing origin as ventaro.
    return fmt::format("{} {} | {} | {} | {} | lengths {} | default {} | rounds {} | work {} | {}", e.id,
                       e.key, e.name, rawValue(e.display), dials, lengths, e.defaultDurationSec,
                       e.rounds ? std::to_string(*e.rounds) : "absent", optionalLevels(e.workTarget),
                       rawValue(e.source()));
}

// Flattens the body into one line per phase, in playing order. An added, dropped or reordered
// phase therefore changes the vector and fails the comparison.
std::vector<std::string> rows(const Exercise& e) {
    std::vector<std::string> out;
    for (std::size_t p = 0; p < e.patterns.size(); ++p) {
        const Exercise::Pattern& pattern = e.patterns[p];
        for (std::size_t s = 0; s < pattern.segments.size(); ++s) {
            const Exercise::Segment& g = pattern.segments[s];
            // The first phase of a pattern carries the pattern's number, counted from 1, and its
            // repeat, as in "2 (4)". Later phases leave the cell empty, so their lines start with
            // " | " and show that they belong to the pattern above.
            const std::string first =
                s > 0 ? ""
                      : fmt::format("{} ({})", p + 1,
                                    pattern.repeat ? std::to_string(*pattern.repeat) : "until time");
            // Lengths are divided by 1000 and shown in seconds, while counts and intensities are
            // shown as stored. A counted phase thus reads "— | 1 | —" and a timed one, for
            // example, "5 | — | —".
            out.push_back(fmt::format("{} | {} | {} | {} | {} | {} | {} | {}", first, rawValue(g.ventilation),
                                      rawValue(g.direction), g.text, g.prepare ? "yes" : "no",
                                      optionalLevels(g.durationMs, 1000), optionalLevels(g.count),
                                      optionalLevels(g.intensity)));
        }
    }
    return out;
}

// The expected text of one exercise: header and rows in the exact form that header() and rows()
// produce, the other two as the plain strings.
struct Listing {
    std::string header;
    std::string description;
    std::string originNote;
    std::vector<std::string> rows;
};

// Expands a freediving table into its expected lines, three per row, from texts already in listing
// notation. Both vectors need the same length, because holds is indexed by the position in rests.
// A rest of "90" and a hold of "30 / 45 / 60" at position 0 give a line starting with "1 (1) |
// FREE", then the breath in and the hold.
std::vector<std::string> freedivingRows(const std::vector<std::string>& rests,
                                        const std::vector<std::string>& holds) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < rests.size(); ++r) {
        // Each table row is a pattern of its own that runs once, so the number goes up with r
        // while the repeat in brackets stays 1.
        out.push_back(
            fmt::format("{} (1) | FREE | UNDEFINED | BREATHE CALMLY | no | {} | — | —", r + 1, rests[r]));
        // The breath in takes 3 seconds in every row and at every level, so it needs no argument.
        out.push_back(" | NORMAL | IN | INHALE DEEPLY | no | 3 | — | —");
        out.push_back(fmt::format(" | HOLD | UNDEFINED | HOLD YOUR BREATH | no | {} | — | —", holds[r]));
    }
    return out;
}

// Written out instead of computed, so that a slip in the growth formula of the catalog cannot
// repeat itself here. It has to stand before the listings: within one source file such objects are
// initialized in order of definition, and the listings read this one while they are built.
const std::vector<std::string> o2Holds = {"20 / 30 / 45", "30 / 40 / 55", "40 / 50 / 65",  "50 / 60 / 75",
                                          "60 / 70 / 85", "70 / 80 / 95", "80 / 90 / 105", "90 / 100 / 115"};

// Entries are matched to exercises by position, so they follow the order of builtIn(): the
// foundation exercise, the added ones, then the recreated ones. A changed number or wording in the
// catalog needs the same change here.
const std::vector<Listing> listings = {
    {"2100012 InspiratoryFoundationTraining | Inspiratory Foundation | CIRCULAR_REPETITION | A/1 | lengths "
     "none | default 0 | rounds 1 | work 0.5 / 0.7 / 0.9 | ventaro",
     "A fundamental breathing pattern based on years of study that creates strength and flexibility in the "
     "respiratory muscles.",
     "Runs on the exercise pacer with the original rounds, dials, and work score.",
     {"1 (30) | PRESSURE_LEVEL | OUT | CALMLY EMPTY YOUR LUNGS | no | — | 1 | —",
      " | PRESSURE_LEVEL | IN | INHALE WITH FULL POWER | no | — | 1 | —"}},
    {"3000001 thirtyBreathStrength | 30-Breath Strength | BAR | F/1 | lengths none | default 0 | rounds 1 | "
     "work — | thisApp",
     "Thirty strong breaths in against resistance, the standard inspiratory muscle training protocol.",
     "Inspiratory muscle training studies use 30 breaths at 50% or more of maximal breath-in pressure, once "
     "or twice a day. Targets: 50, 60, or 70% of your lung test value.",
     {"1 (30) | PRESSURE_LEVEL | OUT | EXHALE NORMALLY | no | — | 1 | —",
      " | PRESSURE_LEVEL | IN | INHALE WITH FULL POWER | no | — | 1 | 0.5 / 0.6 / 0.7"}},
    {"3000002 breathOutStrengthSets | Breath-out Strength Sets | BAR | A/6 | lengths none | default 0 | "
     "rounds 5 | work — | thisApp",
     "Five sets of five strong breaths out, with rest between the sets.",
     "Expiratory muscle strength training (EMST) uses 5 sets of 5 breaths at about 75% of maximal breath-out "
     "pressure. Targets: 60, 70, or 75% of your lung test value.",
     {"1 (5) | PRESSURE_LEVEL | IN | INHALE DEEPLY | no | — | 1 | —",
      " | PRESSURE_LEVEL | OUT | EXHALE WITH FULL POWER | no | — | 1 | 0.6 / 0.7 / 0.75",
      "2 (1) | FREE | UNDEFINED | REST AND BREATHE NORMALLY | no | 60 | — | —"}},
    {"3000003 resonanceBreathing | Resonance Breathing | CIRCLE | A/1 | lengths [120, 300, 600, 900, 1200] | "
     "default 600 | rounds absent | work — | thisApp",
     "Slow, even breathing at about 5.5 breaths per minute.",
     "Heart rate variability biofeedback uses a pace near 6 breaths per minute. This uses 5 seconds in and 6 "
     "seconds out.",
     {"1 (until time) | NORMAL | IN | INHALE SLOWLY | no | 5 | — | —",
      " | NORMAL | OUT | EXHALE SLOWLY | no | 6 | — | —"}},
    {"3000004 co2Table | CO₂ Table | GRAPH | A/1 | lengths none | default 0 | rounds 1 | work — | thisApp",
     "Eight breath holds of the same length with shorter rests each round. Builds CO₂ tolerance.",
     "Freediving CO₂ table: holds of 30, 45, or 60 seconds, rests from 90 down to 20 seconds. Sit down, and "
     "never practice breath holds in or near water.",
     freedivingRows({"90", "80", "70", "60", "50", "40", "30", "20"},
                    std::vector<std::string>(8, "30 / 45 / 60"))},
    {"3000005 o2Table | O₂ Table | GRAPH | A/1 | lengths none | default 0 | rounds 1 | work — | thisApp",
     "Eight breath holds that get longer each round, with the same rest. Builds tolerance to low oxygen.",
     "Freediving O₂ table: 2-minute rests, holds that grow by 10 seconds from 20, 30, or 45 seconds. Sit "
     "down, and never practice breath holds in or near water.",
     freedivingRows(std::vector<std::string>(8, "120"), o2Holds)},
    {"3000006 recoveryBreathing | Recovery Breathing | GRAPH | A/1 | lengths none | default 0 | rounds 3 | "
     "work — | thisApp",
     "The hook breath freedivers take right after surfacing: a passive breath out, a quick full breath in, "
     "and a short hold with gentle pressure.",
     "Recovery breathing is the first few breaths after a dive. Let a short breath out happen on its own, "
     "take a fast, full breath in, then hold it for 2 or 3 seconds while pressing gently, as if saying "
     "\"hook\" with the throat closed. The pressure helps blood and oxygen reach the brain while the lungs "
     "reload, and lowers the risk of a blackout in the first seconds at the surface. Do 3 to 5 of them after "
     "every hold and every dive. Sit down, and never practice breath holds in or near water.",
     {"1 (1) | FREE | UNDEFINED | IMAGINE YOU JUST SURFACED | yes | 4 | — | —",
      "2 (4) | PASSIVE | OUT | EXHALE PASSIVELY | no | 2 | — | —",
      " | MAXIMAL | IN | QUICK, FULL INHALE | no | 2 | — | —",
      " | HOLD | UNDEFINED | HOLD AND PRESS GENTLY | no | 2 / 3 / 3 | — | —",
      "3 (1) | FREE | UNDEFINED | BREATHE CALMLY | no | 15 | — | —"}},
    {"3100001 expiratory_foundation | Expiratory Foundation | CIRCULAR_REPETITION | B/1 | lengths none | "
     "default 0 | rounds 1 | work — | recreated",
     "Controlled inhalations and powerful exhalations focused on expiratory strength.",
     "Rebuilt from the exercise's description and voice cues. The mirror of Inspiratory Foundation: 10 "
     "rounds, targets of 50, 70, or 90% of your breath-out strength.",
     {"1 (10) | PRESSURE_LEVEL | IN | INHALE NORMALLY | no | — | 1 | —",
      " | PRESSURE_LEVEL | OUT | EXHALE WITH FULL POWER | no | — | 1 | 0.5 / 0.7 / 0.9"}},
    {"3100002 4_7_8_breathing | 4 7 8 Breathing | CIRCLE | A/1 | lengths [60, 120, 180, 300, 420, 600] | "
     "default 300 | rounds absent | work — | recreated",
     "Controlled 4-7-8 breathing method focused on relaxation and recovery.",
     "Prepare 4 s, then inhale 4, hold 7, exhale 8. Dr. Harlan suggests starting with 4 cycles.",
     {"1 (1) | FREE | UNDEFINED | PREPARE TO INHALE | yes | 4 | — | —",
      "2 (until time) | NORMAL | IN | INHALE NORMALLY | no | 4 | — | —",
      " | HOLD | UNDEFINED | HOLD | no | 7 | — | —", " | NORMAL | OUT | EXHALE NORMALLY | no | 8 | — | —"}},
    {"3100003 cyclic_sighing | Cyclic Sighing | CIRCLE | A/1 | lengths [60, 120, 180, 300, 420, 600] | "
     "default 300 | rounds absent | work — | recreated",
     "Cyclic sigh breathing focused on relaxation and recovery.",
     "Rebuilt from the exercise's description and voice cues and the cyclic sighing method (Corvell et al., "
     "2023): a full breath in, a short top-up, and a long breath out.",
     {"1 (until time) | NORMAL | IN | INHALE NORMALLY | no | 3 | — | —",
      " | NORMAL | IN | INHALE A LITTLE MORE | no | 1 | — | —",
      " | NORMAL | OUT | EXHALE SLOWLY | no | 6 / 7 / 8 | — | —"}},
    {"3100004 recovery | Recovery | CIRCLE | A/1 | lengths [60, 120, 180, 300, 420, 600] | default 300 | "
     "rounds absent | work — | recreated",
     "Extended exhalations focused on clearing CO₂ and supporting recovery.",
     "Rebuilt from the exercise's description and voice cues, modeled on the Control exercise with longer "
     "breaths out.",
     {"1 (until time) | NORMAL | IN | RELAX, INHALE GENTLY | no | 4 / 4 / 5 | — | —",
      " | NORMAL | OUT | EXHALE SLOWLY | no | 6 / 8 / 10 | — | —"}},
    {"3100005 warm_up | Ignite | FOLLOW_THE_LINE | B/2 / C/3 / D/4 | lengths [60, 120, 180, 300, 420, 600] | "
     "default 180 | rounds absent | work — | recreated",
     "Prolonged guided breaths designed to warm up the respiratory system.",
     "Rebuilt from the exercise's description and voice cues. Long, even breaths against light resistance. "
     "Studies warm up with about 2 sets of 30 breaths at 40% of breath-in strength.",
     {"1 (until time) | NORMAL | IN | INHALE SLOWLY | no | 5 / 6 / 7 | — | —",
      " | NORMAL | OUT | EXHALE SLOWLY | no | 5 / 6 / 7 | — | —"}},
    {"3100006 frostline | Frostline | GRAPH | A/1 | lengths none | default 0 | rounds 3 | work — | recreated",
     "Hyperventilation and breath holds focused on CO₂ tolerance.",
     "Rebuilt from the exercise's description and voice cues and the Tovin Rask method, with shorter holds. "
     "Sit or lie down, never practice in or near water or while driving.",
     {"1 (1) | HYPER | UNDEFINED | HYPERVENTILATE | no | 20 / 30 / 45 | — | —",
      " | PRESSURE_LEVEL | OUT | EMPTY YOUR LUNGS | no | — | 1 | —",
      " | HOLD | UNDEFINED | HOLD WITH EMPTY LUNGS | no | 15 / 30 / 45 | — | —",
      " | PRESSURE_LEVEL | IN | FILL YOUR LUNGS | no | — | 1 | —",
      " | HOLD | UNDEFINED | HOLD | no | 10 / 15 / 15 | — | —",
      " | FREE | UNDEFINED | BREATHE FREELY | no | 10 | — | —"}},
    {"3100007 footwork_core_power | Footwork Core Power | GRAPH | B/2 / D/4 / E/5 | lengths [60, 120, 180, "
     "300, 420, 600] | default 300 | rounds absent | work — | recreated",
     "Controlled breathing combined with core muscle engagement.",
     "Rebuilt from the exercise's description and voice cues. The \"Hold and tighten core\" cue is used by "
     "no other session.",
     {"1 (until time) | PRESSURE_LEVEL | IN | INHALE AND CONTRACT | no | — | 1 | 0.1 / 0.2 / 0.3",
      " | HOLD | UNDEFINED | HOLD AND TIGHTEN CORE | no | 3 / 4 / 5 | — | —",
      " | PRESSURE_LEVEL | OUT | EXHALE AND RELAX | no | — | 1 | —"}},
    {"3100008 power_endurance | Power Endurance | FOLLOW_THE_LINE | C/3 / D/4 / E/5 | lengths [60, 120, 180, "
     "300, 420, 600] | default 300 | rounds absent | work — | recreated",
     "Timed breathing focused on rhythm and respiratory pacing.",
     "Rebuilt from the exercise's description and voice cues: 12 fast breaths, then 3 slow recovery breaths, "
     "repeated until the time runs out.",
     {"1 (12) | NORMAL | IN | INHALE | no | 2 | — | —", " | NORMAL | OUT | EXHALE | no | 2 | — | —",
      "2 (3) | NORMAL | IN | INHALE SLOWLY | no | 4 | — | —",
      " | NORMAL | OUT | EXHALE SLOWLY | no | 6 | — | —"}},
    {"3100009 better_serve | Better Serve | GRAPH | B/2 / D/4 / E/5 | lengths none | default 0 | rounds 1 | "
     "work — | recreated",
     "Hyperventilation and regulated breathing cycles ending with a short breath hold.",
     "Rebuilt from the exercise's description and voice cues, modeled on the Power exercise and ending each "
     "round with a short hold, as before a serve.",
     {"1 (1) | FREE | UNDEFINED | PREPARE TO EXHALE | yes | 3 | — | —",
      " | PRESSURE_LEVEL | OUT | EXHALE NORMALLY | no | — | 1 | —",
      "2 (4) | HYPER | UNDEFINED | HYPERVENTILATE | no | 5 / 10 / 14 | — | —",
      " | NORMAL | IN | INHALE SLOWLY | no | 4 | — | —", " | NORMAL | OUT | EXHALE SLOWLY | no | 6 | — | —",
      " | NORMAL | IN | INHALE SLOWLY | no | 4 | — | —", " | NORMAL | OUT | EXHALE SLOWLY | no | 6 | — | —",
      " | NORMAL | IN | INHALE | no | 3 | — | —", " | HOLD | UNDEFINED | HOLD | no | 3 / 5 / 5 | — | —",
      " | FREE | UNDEFINED | BREATHE FREELY | no | 5 | — | —"}},
};

// Gathers the exercises that exist without the resource bundle, so these tests do not depend on a
// file. The added ones come before the recreated ones here, the reverse of ExerciseCatalog::all(),
// and the listings rely on this order.
std::vector<Exercise> builtIn() {
    std::vector<Exercise> out{ExerciseCatalog::inspiratoryFoundation()};
    // The two calls to added() return the same vector, which is what makes its begin and end a
    // valid range.
    out.insert(out.end(), ExerciseCatalog::added().begin(), ExerciseCatalog::added().end());
    out.insert(out.end(), ExerciseCatalog::recreated().begin(), ExerciseCatalog::recreated().end());
    return out;
}

TEST(ExerciseCatalogBuiltIn, MatchesTheListingsFieldByField) {
    const std::vector<Exercise> exercises = builtIn();
    // Fatal on purpose: after a size mismatch the loop below would index past the end of the
    // shorter vector.
    ASSERT_EQ(exercises.size(), listings.size());
    for (std::size_t i = 0; i < listings.size(); ++i) {
        const Exercise& exercise = exercises[i];
        const Listing& listing = listings[i];
        // Adds the exercise's name to failures in this pass, since the compared strings for
        // description and rows do not contain it.
        SCOPED_TRACE(exercise.name);
        EXPECT_EQ(header(exercise), listing.header);
        EXPECT_EQ(exercise.description, listing.description);
        // An optional compared with a string is unequal when it is absent, so this also requires
        // the note to be there.
        EXPECT_EQ(exercise.originNote, listing.originNote);
        EXPECT_EQ(rows(exercise), listing.rows);
        // Neither the header nor the rows show the chapter title or the pacer flag, so they are
        // checked here, and both must keep their defaults.
        EXPECT_EQ(exercise.chapterTitle, std::nullopt);
        EXPECT_FALSE(exercise.legacyPacer);
    }
}

TEST(ExerciseCatalogBuiltIn, ConstantsNameTheirExercises) {
    // The accessors pick from added() by position. Comparing key or id catches an entry inserted
    // or moved in that list, which would compile and quietly return another exercise.
    EXPECT_EQ(ExerciseCatalog::co2Table().key, "co2Table");
    EXPECT_EQ(ExerciseCatalog::o2Table().key, "o2Table");
    EXPECT_EQ(ExerciseCatalog::recoveryBreathing().id, 3000006);
    // Equal addresses mean that both calls refer to one list, so references taken from it stay
    // usable after the call.
    EXPECT_EQ(&ExerciseCatalog::added(), &ExerciseCatalog::added());  // built once
}

// Stored ids and links are resolved by number alone, and a lookup takes the first match, so a
// repeated id would hide the later exercise.
TEST(ExerciseCatalogBuiltIn, IdsAreUniqueAndOutsideTheOtherRanges) {
    std::set<std::int64_t> ids;
    for (const Exercise& exercise : builtIn()) {
        // insert() reports false in second when the id is already in the set, so the failure names
        // the duplicate.
        EXPECT_TRUE(ids.insert(exercise.id).second) << exercise.id;
        // Both ends belong to the excluded range. The foundation exercise, 2100012, lies just past
        // its upper end.
        EXPECT_FALSE(exercise.id >= 2000001 && exercise.id <= 2100011) << exercise.id;
        EXPECT_LT(exercise.id, 9000000);
    }
}

// Each phase needs exactly one way to end, a breath count or a length. The expectations are not
// fatal, so one run reports every phase that breaks the rule.
TEST(ExerciseCatalogBuiltIn, CountedPhasesTakeOneBreathAndEveryOtherPhaseHasALength) {
    for (const Exercise& exercise : builtIn()) {
        for (const Exercise::Pattern& pattern : exercise.patterns) {
            for (const Exercise::Segment& segment : pattern.segments) {
                SCOPED_TRACE(exercise.name + ": " + segment.text);
                if (segment.count) {
                    // The single argument stands for all three levels, so a phase that takes two
                    // breaths at one level fails.
                    EXPECT_EQ(*segment.count, PerLevel<std::int64_t>(1));
                    // A phase with both would have two competing ends.
                    EXPECT_FALSE(segment.durationMs);
                } else {
                    // With neither a count nor a length, nothing in the data would say when the
                    // phase is over.
                    EXPECT_TRUE(segment.durationMs);
                }
            }
        }
        // Offered lengths and fixed rounds exclude each other. Resonance breathing has no rounds
        // and lists five lengths, while the CO₂ table has one round and lists none. An exercise
        // without rounds and without lengths would leave nothing to choose from.
        EXPECT_EQ(exercise.hasChosenLength(), !exercise.durationsSec.empty()) << exercise.name;
    }
}

}  // namespace
}  // namespace ventaro
