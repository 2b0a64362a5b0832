/*
 * Exercises the draft from end to end: the values of a new draft, the messages of validate, the
 * conversion of phases to and from exercise segments, and build. Most cases start from named(), a
 * draft that validates without messages, and change as little as possible, so the messages that
 * come back belong to that change. Whole message lists are compared, which fixes their wording and
 * order as well as their presence. The later tests turn an exercise into a draft and back, and pin
 * what is trimmed, sorted, replaced by a default or dropped on the way.
 */
#include "VentaroCore/CustomExerciseDraft.h"

#include <functional>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "VentaroCore/ExerciseTestSupport.h"

namespace ventaro {
namespace custom_exercise_draft_test {

using Draft = CustomExerciseDraft;
using End = Draft::SegmentEnd;
using V = Exercise::Ventilation;
using D = Exercise::Direction;
using Messages = std::vector<std::string>;
// Compares unequal to everything, itself included, so it shows whether a range check lets a value
// through just because both comparisons with the limits are false.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A new draft lacks nothing but a name, so this one passes validate. The message tables depend on
// that: if a default became invalid, its message would turn up in nearly every case.
Draft named() {
    Draft draft;
    draft.name = "Box";
    return draft;
}

// Seconds, breaths and target keep their defaults of 4 s, 1 breath and no target, so the phase is
// valid unless a hold is combined with an end after breaths. The direction defaults to in because
// a target needs one.
Draft::Segment phase(End end, V ventilation = V::normal, D direction = D::in) {
    Draft::Segment segment;
    segment.text = "BREATHE";
    segment.end = end;
    segment.ventilation = ventilation;
    segment.direction = direction;
    return segment;
}

// Returns a reference into the draft, so assigning to it replaces the phase in place. With at, a
// draft without parts or phases throws instead of being read out of bounds.
Draft::Segment& firstPhase(Draft& draft) { return draft.patterns.at(0).segments.at(0); }

// Two parts of 4 s and 6 s phases, each repeated `repeat` times, played in rounds.
Draft inRounds(std::int64_t rounds, std::int64_t repeat) {
    // One pass through the default phases takes 4 + 6 = 10 s, so the timed length is 10 * repeat *
    // rounds seconds: inRounds(9, 40) gives 3600, exactly the hour allowed.
    Draft draft = named();
    draft.length = Draft::Length::rounds;
    draft.rounds = rounds;
    // The default part is open-ended, which validate refuses for an exercise played in rounds;
    // without this the repeat count would not be used either.
    draft.patterns.at(0).untilTimeRunsOut = false;
    draft.patterns.at(0).repeatCount = repeat;
    return draft;
}

TEST(CustomExerciseDraft, ANewDraftOnlyLacksAName) {
    const Draft draft;
    // A single message also proves that the default dials, part, phases and session lengths pass
    // their checks.
    EXPECT_EQ(draft.validate(), Messages{"Give the exercise a name."});
    EXPECT_EQ(draft.display, Exercise::Display::graph);
    EXPECT_EQ(draft.dials, PerLevel<DialSetting>(DialSetting{"A", "1"}));
    EXPECT_EQ(draft.length, Draft::Length::chosen);
    EXPECT_EQ(draft.rounds, 1);
    EXPECT_EQ(draft.durationsSec, (std::vector<std::int64_t>{60, 120, 180, 300, 600}));
    EXPECT_EQ(draft.defaultDurationSec, 300);
    // The two optionals are tested for presence only, so a work target of 0 would fail here too.
    EXPECT_FALSE(draft.chapterTitle || draft.workTarget || draft.legacyPacer);

    // ASSERT ends the test on a wrong size, so the indexing below never reads past the end.
    ASSERT_EQ(draft.patterns.size(), 1u);
    const Draft::Pattern& part = draft.patterns[0];
    EXPECT_TRUE(part.untilTimeRunsOut);
    EXPECT_EQ(part.repeatCount, 1);
    ASSERT_EQ(part.segments.size(), 2u);
    const Draft::Segment& in = part.segments[0];
    const Draft::Segment& out = part.segments[1];
    // The id is left out of the comparison because it is random for each phase.
    EXPECT_EQ(std::tie(in.ventilation, in.direction, in.text, in.prepare, in.end),
              std::make_tuple(V::normal, D::in, std::string("INHALE SLOWLY"), false, End::time));
    EXPECT_EQ(in.seconds, PerLevel<double>(4.0));
    EXPECT_EQ(in.breaths, PerLevel<std::int64_t>(1));
    EXPECT_FALSE(in.hasTarget);
    EXPECT_EQ(in.target, PerLevel<double>(0.5));
    EXPECT_EQ(out.direction, D::out);
    EXPECT_EQ(out.text, "EXHALE SLOWLY");
    EXPECT_EQ(out.seconds, PerLevel<double>(6.0));
    // Every part and phase has an identity of its own.
    EXPECT_NE(in.id, out.id);
    // The second draft shows that the id is made per draft and is not one value shared by all new
    // drafts.
    EXPECT_NE(Draft().patterns[0].id, part.id);
}

TEST(CustomExerciseDraft, ValidationMessagesInOrder) {
    // Starts with a blank because the cases put the part's number in front of it.
    const std::string roundsMessage =
        " repeats until time runs out, but the exercise has a set number of rounds. Give it a repeat count.";
    const std::string neverPlays =
        "Part 1 repeats until time runs out, so the parts after it never play. Only the last part can do that.";
    const struct {
        const char* what;
        // Edits the named draft in place; a case that needs rounds replaces the whole draft with
        // one from inRounds.
        std::function<void(Draft&)> change;
        Messages messages;
    } cases[] = {
        {"valid", [](Draft&) {}, {}},
        {"61 blanks", [](Draft& d) { d.name = std::string(61, ' '); },
         {"Give the exercise a name.", "Keep the name to 60 characters or fewer."}},
        {"expert dials", [](Draft& d) { d.dials.expert = {"G", "1"}; },
         {"Expert: dials must be A to F and 1 to 6."}},
        {"dials not one character", [](Draft& d) { d.dials.beginner = {"A", "10"}; d.dials.intermediate = {"a", "1"}; },
         {"Beginner: dials must be A to F and 1 to 6.", "Intermediate: dials must be A to F and 1 to 6."}},
        {"no parts", [](Draft& d) { d.patterns.clear(); }, {"Add at least one part."}},
        {"no phases", [](Draft& d) { d.patterns[0].segments.clear(); }, {"Part 1 has no phases."}},
        {"open part first, chosen length",
         [](Draft& d) { d.patterns.push_back(d.patterns[0]); d.patterns[1].untilTimeRunsOut = false; },
         {neverPlays}},
        {"open parts, rounds",
         [](Draft& d) { d.patterns.push_back(d.patterns[0]); d.length = Draft::Length::rounds; },
         {"Part 1" + roundsMessage, "Part 2" + roundsMessage}},
        {"repeat 0", [](Draft& d) { d.patterns[0].untilTimeRunsOut = false; d.patterns[0].repeatCount = 0; },
         {"Part 1: repeat 1 to 999 times."}},
        {"repeat 1000", [](Draft& d) { d.patterns[0].untilTimeRunsOut = false; d.patterns[0].repeatCount = 1000; },
         {"Part 1: repeat 1 to 999 times."}},
        {"repeat of an open part", [](Draft& d) { d.patterns[0].repeatCount = -5; }, {}},
        {"blank instruction", [](Draft& d) { d.patterns[0].segments[1].text = " \n\u3000"; },
         {"Part 1, phase 2 needs an instruction."}},
        {"lengths at the limits", [](Draft& d) { firstPhase(d).seconds = {0.5, 86400, 1}; }, {}},
        {"too short", [](Draft& d) { firstPhase(d).seconds.intermediate = 0.49; },
         {"Part 1, phase 1: length must be 0.5 seconds to 24 hours."}},
        {"too long", [](Draft& d) { firstPhase(d).seconds.expert = 86400.5; },
         {"Part 1, phase 1: length must be 0.5 seconds to 24 hours."}},
        {"length not a number", [](Draft& d) { firstPhase(d).seconds.beginner = nan; },
         {"Part 1, phase 1: length must be 0.5 seconds to 24 hours."}},
        {"breaths hold with 0 breaths",
         [](Draft& d) { firstPhase(d) = phase(End::breaths, V::hold); firstPhase(d).breaths.expert = 0; },
         {"Part 1, phase 1: 1 to 100 breaths.", "Part 1, phase 1: a hold must end after a time, not after breaths."}},
        {"101 breaths", [](Draft& d) { firstPhase(d) = phase(End::breaths); firstPhase(d).breaths = {1, 100, 101}; },
         {"Part 1, phase 1: 1 to 100 breaths."}},
        {"unused values", [](Draft& d) {
             // Values that the phase does not use may be out of range: validate looks only at what
             // the chosen end and the target switch bring into play. That lets a user switch back
             // and forth without clearing fields.
             firstPhase(d).seconds.beginner = nan;  // breaths phase: its length is not used
             firstPhase(d).end = End::breaths;
             d.patterns[0].segments[1].breaths.beginner = 0;  // timed phase: its breaths are not used
             d.patterns[0].segments[1].target.beginner = 7;   // no target: not used
         }, {}},
        {"target without direction",
         [](Draft& d) { firstPhase(d).hasTarget = true; firstPhase(d).direction = D::undefined; },
         {"Part 1, phase 1: a pressure target needs a breath in or out."}},
        {"targets 1.0 and 0.004", [](Draft& d) { firstPhase(d).hasTarget = true; firstPhase(d).target = {1.0, 0.004, 0.5}; },
         {}},
        {"target 0", [](Draft& d) { firstPhase(d).hasTarget = true; firstPhase(d).target.beginner = 0; },
         {"Part 1, phase 1: the target must be 1 to 100% of your lung test value."}},
        {"target above 1 and not a number",
         [](Draft& d) { firstPhase(d).hasTarget = true; firstPhase(d).target = {1.01, nan, 0.5}; },
         {"Part 1, phase 1: the target must be 1 to 100% of your lung test value."}},
        {"empty lengths", [](Draft& d) { d.durationsSec.clear(); },
         {"Offer at least one session length.", "The default length must be one of the offered lengths."}},
        {"lengths outside", [](Draft& d) { d.durationsSec = {20, 60, 9000}; d.defaultDurationSec = 60; },
         {"Session lengths must be 30 seconds to 2 hours."}},
        {"lengths at the limits", [](Draft& d) { d.durationsSec = {30, 7200}; d.defaultDurationSec = 7200; }, {}},
        {"default not offered", [](Draft& d) { d.defaultDurationSec = 240; },
         {"The default length must be one of the offered lengths."}},
        {"rounds ignore the lengths", [](Draft& d) { d = inRounds(3, 2); d.durationsSec.clear(); }, {}},
        {"rounds 0", [](Draft& d) { d = inRounds(0, 1); }, {"Choose 1 to 100 rounds."}},
        {"rounds 101", [](Draft& d) { d = inRounds(101, 1); }, {"Choose 1 to 100 rounds."}},
        {"an hour and more", [](Draft& d) { d = inRounds(10, 40); },
         {"Beginner: all rounds together must take an hour or less.",
          "Intermediate: all rounds together must take an hour or less.",
          "Expert: all rounds together must take an hour or less."}},
        {"exactly an hour", [](Draft& d) { d = inRounds(9, 40); }, {}},
        {"only the expert level too long", [](Draft& d) { d = inRounds(9, 40); firstPhase(d).seconds.expert = 4.5; },
         {"Expert: all rounds together must take an hour or less."}},
        {"refused rounds still count the hour", [](Draft& d) { d = inRounds(1000, 1); },
         {"Choose 1 to 100 rounds.", "Beginner: all rounds together must take an hour or less.",
          "Intermediate: all rounds together must take an hour or less.",
          "Expert: all rounds together must take an hour or less."}},
        {"breaths only, many rounds", [](Draft& d) {
             // Both counts are at their upper limits. Phases that end after breaths add no
             // seconds, so the total stays 0 and the hour limit does not apply, however often they
             // repeat.
             d = inRounds(100, 999);
             for (Draft::Segment& s : d.patterns[0].segments) s.end = End::breaths;
         }, {}},
    };
    for (const auto& c : cases) {
        // A fresh draft for each case keeps one change from leaking into the next.
        Draft draft = named();
        c.change(draft);
        EXPECT_EQ(draft.validate(), c.messages) << c.what;
    }
}

// Puts faults in several places at once to pin the order: name, dials, then each part with its own
// checks followed by those of its phases, and the rounds last.
TEST(CustomExerciseDraft, ChecksRunPartByPartAndPhaseByPhase) {
    Draft draft;
    draft.dials.intermediate.exhale = "7";
    draft.length = Draft::Length::rounds;
    // Refused as a count, but the total length becomes 0 s, so no message about the hour follows.
    draft.rounds = 0;
    // The repeat count of 0 is refused. The hold keeps its default of 1 breath, which is in range,
    // so it gets only the message about how a hold must end.
    draft.patterns.push_back(Draft::Pattern(false, 0, {phase(End::time), phase(End::breaths, V::hold)}));
    draft.patterns[1].segments[0].text = "";
    // The count of 2 is valid, leaving the missing phases as the only problem of this part.
    draft.patterns.emplace_back(false, 2, std::vector<Draft::Segment>{});
    EXPECT_EQ(draft.validate(), (Messages{
                                    "Give the exercise a name.",
                                    "Intermediate: dials must be A to F and 1 to 6.",
                                    "Part 1 repeats until time runs out, but the exercise has a set number of "
                                    "rounds. Give it a repeat count.",
                                    "Part 2: repeat 1 to 999 times.",
                                    "Part 2, phase 1 needs an instruction.",
                                    "Part 2, phase 2: a hold must end after a time, not after breaths.",
                                    "Part 3 has no phases.",
                                    "Choose 1 to 100 rounds.",
                                }));
}

TEST(CustomExerciseDraft, NameLimitCountsUserPerceivedCharacters) {
    // Each of these is one character on screen but several code points or bytes.
    const std::string combining = "e\u0301";
    // Three emoji of 4 bytes and two joiners of 3 bytes: 18 bytes and five code points, shown as
    // one character.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    std::string sixty;  // 212 bytes, within the bytes a name may take
    // Eight rounds add 16 characters and 8 * (3 + 18) = 168 bytes; the 44 letters below bring the
    // name to 60 characters and 212 bytes.
    for (int i = 0; i < 8; ++i) sixty += combining + family;
    sixty += std::string(44, 'a');

    Draft draft = named();
    draft.name = sixty;
    EXPECT_EQ(draft.validate(), Messages{});
    // The 61st character takes the name to 230 bytes, still within the byte limit, so only the
    // character message appears.
    draft.name = sixty + family;
    EXPECT_EQ(draft.validate(), Messages{"Keep the name to 60 characters or fewer."});
    // The untrimmed name counts.
    draft.name = std::string(59, 'x') + "  ";
    // 59 letters and 2 blanks make 61, although 59 would remain after trimming.
    EXPECT_EQ(draft.validate(), Messages{"Keep the name to 60 characters or fewer."});
}

// An import keeps 240 bytes of a name: the builder holds the name to them as well, whatever its
// count of characters.
TEST(CustomExerciseDraft, NameLimitCountsBytesToo) {
    const std::string bytesMessage = "Keep the name to 240 bytes or fewer; emoji and accented letters take 2 or more each.";
    const std::string charactersMessage = "Keep the name to 60 characters or fewer.";
    const std::string smile = "\U0001F600";  // 4 bytes
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // one character of 18 bytes
    const auto times = [](const std::string& text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    // The two limits are independent, so each is exceeded alone and then both together. 60 emoji
    // of 4 bytes are exactly 240 bytes and pass; 59 of them with 4 letters are still 240 bytes but
    // 63 characters. One letter with 120 marks is a single character of 1 + 240 = 241 bytes. 61
    // emoji are 244 bytes and break both limits, with the character message first.
    const struct {
        const char* what;
        std::string name;
        Messages messages;
    } cases[] = {
        {"60 characters of 4 bytes", times(smile, 60), {}},
        {"59 of 4 bytes and 4 of 1", times(smile, 59) + "abcd", {charactersMessage}},
        {"60 characters of 18 bytes", times(family, 60), {bytesMessage}},
        {"61 characters of 4 bytes", times(smile, 61), {charactersMessage, bytesMessage}},
        {"one letter and 120 marks", "a" + times("\u0301", 120), {bytesMessage}},
        {"240 letters", std::string(240, 'x'), {charactersMessage}},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure reported in this pass of the loop.
        SCOPED_TRACE(c.what);
        Draft draft = named();
        draft.name = c.name;
        EXPECT_EQ(draft.validate(), c.messages);
    }
}

TEST(CustomExerciseDraft, IsUniformWhenAllLevelsAgree) {
    EXPECT_TRUE(Draft::isUniform(PerLevel<double>(4.0)));
    EXPECT_FALSE(Draft::isUniform(PerLevel<double>(4.0, 4.0, 5.0)));
    EXPECT_FALSE(Draft::isUniform(PerLevel<std::int64_t>(3, 4, 4)));
    // The same not-a-number at all levels still does not count as uniform, since it is not equal
    // to itself.
    EXPECT_FALSE(Draft::isUniform(PerLevel<double>(nan)));
}

TEST(CustomExerciseDraft, PhaseFromAnExerciseSegment) {
    // Has neither count nor intensity, so the phase ends after its time and its target is off.
    const Exercise::Segment timed{.ventilation = V::pressureLevel, .direction = D::out, .text = " Out ",
                                  .prepare = true, .durationMs = PerLevel<std::int64_t>(1500, 2000, 2500)};
    const Draft::Segment fromTimed(timed);
    // The blanks around the text survive the reading; trimming happens only when a phase is turned
    // back into a segment.
    EXPECT_EQ(std::tie(fromTimed.ventilation, fromTimed.direction, fromTimed.text, fromTimed.prepare, fromTimed.end),
              std::make_tuple(V::pressureLevel, D::out, std::string(" Out "), true, End::time));
    // Milliseconds become seconds with their fraction, level by level: 1500 gives 1.5.
    EXPECT_EQ(fromTimed.seconds, PerLevel<double>(1.5, 2.0, 2.5));
    // With no count or intensity to read, breaths and target keep the defaults of a new phase,
    // ready for when the user switches to them.
    EXPECT_EQ(fromTimed.breaths, PerLevel<std::int64_t>(1));
    EXPECT_FALSE(fromTimed.hasTarget);
    EXPECT_EQ(fromTimed.target, PerLevel<double>(0.5));

    // A length beside a breath count: the breaths end the phase, and the length is dropped on the way back.
    const Exercise::Segment both{.direction = D::in, .text = "In", .durationMs = PerLevel<std::int64_t>(3000),
                                 .count = PerLevel<std::int64_t>(3, 4, 5), .intensity = PerLevel<double>(0.4)};
    const Draft::Segment fromBoth(both);
    EXPECT_EQ(fromBoth.end, End::breaths);
    EXPECT_EQ(fromBoth.seconds, PerLevel<double>(3.0));
    EXPECT_EQ(fromBoth.breaths, PerLevel<std::int64_t>(3, 4, 5));
    EXPECT_TRUE(fromBoth.hasTarget);
    EXPECT_EQ(fromBoth.target, PerLevel<double>(0.4));
    Exercise::Segment expected = both;
    // The phase still remembers 3 s, but a phase that ends after breaths writes no length, so the
    // round trip returns the segment without it.
    expected.durationMs.reset();
    EXPECT_EQ(fromBoth.segment(), expected);

    const Draft::Segment counted(Exercise::Segment{.text = "Free", .count = PerLevel<std::int64_t>(2)});
    // No length was given, so the default of 4 s stays.
    EXPECT_EQ(counted.seconds, PerLevel<double>(4.0));
}

TEST(CustomExerciseDraft, SegmentOfAPhase) {
    Draft::Segment timed = phase(End::time, V::normal, D::in);
    timed.text = "\n  Breathe in\t";
    // Lengths are rounded to whole milliseconds: 1.0005 s is 1000.5 ms and becomes 1001, while
    // 1.0004 s is 1000.4 ms and becomes 1000.
    timed.seconds = {1.0005, 1.0004, 86400};
    // Neither this count nor the target below may show up in the result, as the phase is timed and
    // its target is off.
    timed.breaths = PerLevel<std::int64_t>(0);
    timed.target = PerLevel<double>(0.7);
    const Exercise::Segment plain{.ventilation = V::normal, .direction = D::in, .text = "Breathe in",
                                  .durationMs = PerLevel<std::int64_t>(1001, 1000, 86'400'000)};
    EXPECT_EQ(timed.segment(), plain);

    timed.hasTarget = true;
    Exercise::Segment targeted = plain;
    targeted.intensity = PerLevel<double>(0.7);
    EXPECT_EQ(timed.segment(), targeted);

    // A draft that was never validated may hold any length; one that does not fit is refused.
    for (double seconds : {1e300, -1e300, nan, std::numeric_limits<double>::infinity()}) {
        // Only one level is changed: a single length that does not fit is enough to leave the
        // whole segment absent.
        timed.seconds.expert = seconds;
        EXPECT_EQ(timed.segment(), std::nullopt) << seconds;
    }
    timed.end = End::breaths;  // the unused length no longer matters
    // Converting does not check ranges, so 0 breaths come through; refusing them is up to
    // validate.
    EXPECT_EQ(timed.segment()->count, PerLevel<std::int64_t>(0));
    EXPECT_EQ(timed.segment()->durationMs, std::nullopt);
}

TEST(CustomExerciseDraft, DraftOfAnExercise) {
    const Exercise full = testing::fullExercise();
    const Draft draft(full);
    EXPECT_EQ(draft.name, full.name);
    EXPECT_EQ(draft.description, full.description);
    EXPECT_EQ(draft.display, full.display);
    EXPECT_EQ(draft.dials, full.dials);
    EXPECT_EQ(draft.chapterTitle, full.chapterTitle);
    EXPECT_EQ(draft.legacyPacer, full.legacyPacer);
    EXPECT_EQ(draft.workTarget, full.workTarget);
    EXPECT_EQ(draft.length, Draft::Length::rounds);
    EXPECT_EQ(draft.rounds, 3);
    EXPECT_EQ(draft.durationsSec, full.durationsSec);
    EXPECT_EQ(draft.defaultDurationSec, 300);
    ASSERT_EQ(draft.patterns.size(), 2u);
    EXPECT_FALSE(draft.patterns[0].untilTimeRunsOut);
    EXPECT_EQ(draft.patterns[0].repeatCount, 2);
    EXPECT_TRUE(draft.patterns[1].untilTimeRunsOut);
    // An open-ended part holds a count of 1, a valid number to start from if the user gives it a
    // repeat count.
    EXPECT_EQ(draft.patterns[1].repeatCount, 1);
    EXPECT_EQ(draft.patterns[1].segments.at(0).seconds, PerLevel<double>(2.0));

    Exercise bare = testing::bareExercise();
    // 45 is not among the default lengths that the draft ends up with. Kept as the default it
    // would make validate refuse the draft, so 300 takes its place.
    bare.defaultDurationSec = 45;
    const Draft fromBare(bare);
    EXPECT_EQ(fromBare.length, Draft::Length::chosen);
    EXPECT_EQ(fromBare.rounds, 1);
    EXPECT_EQ(fromBare.durationsSec, (std::vector<std::int64_t>{60, 120, 180, 300, 600}));
    EXPECT_EQ(fromBare.defaultDurationSec, 300);
    // A stored exercise without patterns gives a draft without parts; the slow breath of a new
    // draft is not filled in.
    EXPECT_TRUE(fromBare.patterns.empty());
}

TEST(CustomExerciseDraft, BuildsACustomExercise) {
    Draft draft = named();
    draft.name = "  Box  ";
    draft.description = "\tFour sides\n";
    draft.chapterTitle = "Calm";
    draft.display = Exercise::Display::circle;
    draft.legacyPacer = true;
    draft.workTarget = PerLevel<double>(1, 2, 3);
    // Out of order and with a duplicate: build sorts the lengths but keeps both 300s.
    draft.durationsSec = {300, 60, 300};
    draft.defaultDurationSec = 60;
    // Goes in front because the default part is open-ended, and with a chosen length only the last
    // part may be.
    draft.patterns.insert(draft.patterns.begin(), Draft::Pattern(false, 3, {phase(End::breaths)}));

    const Exercise exercise = draft.build(9'000'004);
    EXPECT_EQ(exercise.id, 9'000'004);
    EXPECT_EQ(exercise.key, "custom_9000004");
    EXPECT_EQ(exercise.name, "Box");
    EXPECT_EQ(exercise.description, "Four sides");
    EXPECT_EQ(exercise.chapterTitle, "Calm");
    EXPECT_EQ(exercise.display, Exercise::Display::circle);
    EXPECT_EQ(exercise.dials, draft.dials);
    EXPECT_TRUE(exercise.legacyPacer);
    EXPECT_EQ(exercise.workTarget, draft.workTarget);
    EXPECT_EQ(exercise.durationsSec, (std::vector<std::int64_t>{60, 300, 300}));
    EXPECT_EQ(exercise.defaultDurationSec, 60);
    EXPECT_EQ(exercise.rounds, std::nullopt);
    EXPECT_EQ(exercise.origin, ExerciseOrigin::custom);
    EXPECT_EQ(exercise.originNote, "Built by you in this app.");
    ASSERT_EQ(exercise.patterns.size(), 2u);
    EXPECT_EQ(exercise.patterns[0].repeat, 3);
    // Build must give the same segment as the phase's own conversion. The dereference is valid
    // because a phase that ends after breaths has no length that could fail to fit.
    EXPECT_EQ(exercise.patterns[0].segments, std::vector{*draft.patterns[0].segments[0].segment()});
    // An open-ended part is stored as a pattern without a repeat.
    EXPECT_EQ(exercise.patterns[1].repeat, std::nullopt);
    EXPECT_EQ(exercise.patterns[1].segments.at(1).durationMs, PerLevel<std::int64_t>(6000));

    // Rounds leave no session lengths; the draft made from the result builds the same exercise.
    Draft rounds = inRounds(4, 2);
    const Exercise played = rounds.build(9'000'000);
    EXPECT_EQ(played.rounds, 4);
    EXPECT_TRUE(played.durationsSec.empty());
    EXPECT_EQ(played.defaultDurationSec, 0);
    // A draft does not keep the id, so it has to be passed in again for the results to match.
    EXPECT_EQ(Draft(played).build(9'000'000), played);
    // The name is already trimmed and the lengths are sorted after the first build, so a second
    // pass changes nothing.
    EXPECT_EQ(Draft(exercise).build(9'000'004), exercise);
}

TEST(CustomExerciseDraft, BuildingAnInvalidDraftCarriesTheMessages) {
    // Has no name, and clearing the lengths adds two messages: none is offered, and the default of
    // 300 is not among them. That makes the three expected below.
    Draft draft;
    draft.durationsSec.clear();
    try {
        (void)draft.build(9'000'000);
        // Reached only when build returns without throwing.
        FAIL() << "built an invalid draft";
    } catch (const Draft::Invalid& invalid) {
        EXPECT_EQ(invalid.issues(), draft.validate());
        EXPECT_EQ(invalid.issues().size(), 3u);
    }
}

}  // namespace
}  // namespace ventaro
