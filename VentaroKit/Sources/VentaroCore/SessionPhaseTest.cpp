/*
 * Pins down what a phase derives from its times, the exact JSON text of a stored list, the input
 * that reading and writing refuse, and the list built for a static hold. The stored form is
 * compared with literal text in both directions, so a changed key, key order or enum word fails
 * here even while encode and decode still agree with each other.
 */
#include "VentaroCore/SessionPhase.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace session_phase_test {

using V = Exercise::Ventilation;
using D = Exercise::Direction;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(SessionPhase, HoldRangeAndDuration) {
    const SessionPhase hold{0, 90, "HOLD", V::hold, D::undefined, 1};
    EXPECT_TRUE(hold.isHold());
    EXPECT_EQ(hold.range(), (TimeRange{0, 90}));
    EXPECT_EQ(hold.duration(), 90);

    // The end lies before the start, and the range collapses to the start, 10 to 10, instead of
    // swapping to 4 to 10; the duration is then 0 and not -6.
    const SessionPhase reversed{10, 4, "IN", V::normal, D::in, 2};
    EXPECT_FALSE(reversed.isHold());
    EXPECT_EQ(reversed.range(), (TimeRange{10, 10}));
    EXPECT_EQ(reversed.duration(), 0);
}

TEST(SessionPhase, ListFormKeepsDeclarationOrderAndEscapesText) {
    const std::vector<SessionPhase> phases = {
        {-5, 0, "FINAL BREATH", V::normal, D::in, 1},
        {0.25, 90.5, "Hold \"still\" – relax", V::pressureLevel, D::out, -3},
    };
    // Whole times are written with a fraction (-5.0) but the round as a plain integer. The quotes
    // in the text gain backslashes, while the dash outside ASCII passes through as it is.
    const std::string expected =
        R"([{"start":-5.0,"end":0.0,"text":"FINAL BREATH","ventilation":"NORMAL","direction":"IN","round":1},)"
        R"({"start":0.25,"end":90.5,"text":"Hold \"still\" – relax","ventilation":"PRESSURE_LEVEL",)"
        R"("direction":"OUT","round":-3}])";
    EXPECT_EQ(SessionPhase::encode(phases), expected);
    EXPECT_EQ(SessionPhase::decode(expected), phases);
    // An empty list has a stored form of its own, so an absent result is left to mean failure.
    EXPECT_EQ(SessionPhase::encode({}), "[]");
    EXPECT_EQ(SessionPhase::decode("[]"), std::vector<SessionPhase>{});
}

TEST(SessionPhase, ListFormReadsKeysInAnyOrderAndIgnoresUnknownOnes) {
    // Numbers count by value and not by spelling: 2.0 is whole and reads as round 2, and 1e2 reads
    // as 100.
    const auto read = SessionPhase::decode(
        R"([{"round":2.0,"direction":"UNDEFINED","ventilation":"FREE","text":"","end":1e2,"start":-0.5,"x":[]}])");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (std::vector<SessionPhase>{{-0.5, 100, "", V::free, D::undefined, 2}}));
}

TEST(SessionPhase, ListFormRefusesAnythingElse) {
    // Holds each required key except round, so the entries that use it differ in the round alone:
    // 1.5 is not whole, and 1e300 is whole but far beyond 64 bits. The entries spelled out in full
    // drop or spoil one other key.
    const std::string valid = R"("start":0,"end":1,"text":"t","ventilation":"HOLD","direction":"IN")";
    const std::string refused[] = {
        "not json",
        "{}",
        R"([{)" + valid + R"(}])",  // no round
        R"([{)" + valid + R"(,"round":1.5}])",
        R"([{)" + valid + R"(,"round":"1"}])",
        R"([{)" + valid + R"(,"round":null}])",
        R"([{)" + valid + R"(,"round":1e300}])",
        R"([{"start":0,"end":1,"text":"t","ventilation":"hold","direction":"IN","round":1}])",
        R"([{"start":0,"end":1,"text":"t","ventilation":"HOLD","direction":"LEFT","round":1}])",
        R"([{"start":0,"end":1,"text":7,"ventilation":"HOLD","direction":"IN","round":1}])",
        R"([{"start":"0","end":1,"text":"t","ventilation":"HOLD","direction":"IN","round":1}])",
        R"([{"end":1,"text":"t","ventilation":"HOLD","direction":"IN","round":1}])",
        R"([{"start":0,"text":"t","ventilation":"HOLD","direction":"IN","round":1}])",
        R"([{"start":0,"end":1,"ventilation":"HOLD","direction":"IN","round":1}])",
        R"([{"start":0,"end":1,"text":"t","direction":"IN","round":1}])",
        R"([{"start":0,"end":1,"text":"t","ventilation":"HOLD","round":1}])",
        R"([{)" + valid + R"(,"round":1},"second"])",
    };
    for (const std::string& text : refused) EXPECT_EQ(SessionPhase::decode(text), std::nullopt) << text;
}

TEST(SessionPhase, EncodingFailsOnNonFiniteTimesOrUnwritableText) {
    const SessionPhase good{0, 1, "t", V::hold, D::in, 1};
    for (double bad : {nan, inf, -inf}) {
        // One copy gets the bad start and the other the bad end, so each field is checked by
        // itself. Putting the good phase first shows that one bad phase costs the whole list.
        SessionPhase start = good, end = good;
        start.start = bad;
        end.end = bad;
        EXPECT_EQ(SessionPhase::encode({good, start}), std::nullopt);
        EXPECT_EQ(SessionPhase::encode({end}), std::nullopt);
    }
    SessionPhase text = good;
    // The byte 0xFF never occurs in UTF-8, so this text cannot be written as JSON.
    text.text = "\xff";
    EXPECT_EQ(SessionPhase::encode({text}), std::nullopt);
}

TEST(SessionPhase, ApneaPhases) {
    // Times count from the start of the hold: the final breath of 5 s runs from -5 to 0 and the
    // breathe-up of 120 s before it from -125 to -5. The last argument is a point on that clock,
    // not a length.
    const auto all = SessionPhase::apnea(90, 120, 5, 150);
    EXPECT_EQ(all, (std::vector<SessionPhase>{
                       {-125, -5, "BREATHE-UP", V::free, D::undefined, 1},
                       {-5, 0, "FINAL BREATH", V::normal, D::in, 1},
                       {0, 90, "HOLD", V::hold, D::undefined, 1},
                       {90, 150, "BREATHE CALMLY", V::free, D::undefined, 1},
                   }));

    const std::vector<SessionPhase> withoutRecovery(all.begin(), all.end() - 1);
    EXPECT_EQ(SessionPhase::apnea(90, 120, 5, std::nullopt), withoutRecovery);
    EXPECT_EQ(SessionPhase::apnea(90, 120, 5, 91), withoutRecovery);  // not more than 1 s after the hold
    EXPECT_EQ(SessionPhase::apnea(90, 120, 5, 91.5).back(),
              (SessionPhase{90, 91.5, "BREATHE CALMLY", V::free, D::undefined, 1}));

    // With a breathe-up of 0 s its phase is left out, and the final breath still starts at -5.
    const std::vector<SessionPhase> withoutBreatheUp(all.begin() + 1, all.end());
    EXPECT_EQ(SessionPhase::apnea(90, 0, 5, 150), withoutBreatheUp);
}

}  // namespace
}  // namespace ventaro
