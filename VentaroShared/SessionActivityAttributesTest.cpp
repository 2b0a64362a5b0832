/*
 * Fixes the JSON format of the session activity: exact texts for writing, and the accepted and
 * refused inputs for reading. A failure here means that an app and a widget from different builds
 * may no longer understand each other.
 */
#include "VentaroShared/SessionActivityAttributes.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using State = SessionActivityAttributes::ContentState;

TEST(SessionActivityAttributes, StatesCodeOnlyTheKeysTheyHold) {
    // The expected texts have their keys in alphabetical order, though toJson() sets "phase"
    // first. The last case shows that an empty round is written as "" and is not the same as an
    // absent one.
    const struct {
        State state;
        const char* json;
    } cases[] = {
        {{"Breathe in", std::nullopt, std::nullopt, false}, R"({"isPaused":false,"phase":"Breathe in"})"},
        {{"Hold", Date{1000.5}, "Round 2 of 8", true},
         R"({"isPaused":true,"phase":"Hold","phaseEnd":1000.5,"round":"Round 2 of 8"})"},
        {{"Zeroing", Date{-3}, std::nullopt, false}, R"({"isPaused":false,"phase":"Zeroing","phaseEnd":-3.0})"},
        {{"", std::nullopt, "", false}, R"({"isPaused":false,"phase":"","round":""})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json::dump(c.state.toJson()), c.json);
        // Reading the expected text back must give the same state, so nothing is lost on the way.
        EXPECT_EQ(State::fromJson(json::parse(c.json)), c.state) << c.json;
    }
}

TEST(SessionActivityAttributes, ReadingTreatsNullAsAbsentAndRequiresPhaseAndPause) {
    // The unknown key "x" is ignored, so a later writer can add keys without breaking this reader.
    EXPECT_EQ(State::fromJson(json::parse(R"({"phase":"Hold","isPaused":true,"phaseEnd":null,"round":null,"x":1})")),
              (State{"Hold", std::nullopt, std::nullopt, true}));
    // Each text has one defect: a required key missing or null, a value of the wrong type, or an
    // array in place of the object. Numbers are not taken as booleans, nor as text.
    for (const char* text : {
             R"({"phase":"Hold"})",
             R"({"isPaused":true})",
             R"({"phase":null,"isPaused":true})",
             R"({"phase":"Hold","isPaused":"yes"})",
             R"({"phase":"Hold","isPaused":1})",
             R"({"phase":3,"isPaused":true})",
             R"({"phase":"Hold","isPaused":true,"phaseEnd":"soon"})",
             R"({"phase":"Hold","isPaused":true,"round":2})",
             R"(["Hold", true])",
         })
        EXPECT_THROW(State::fromJson(json::parse(text)), DecodingError) << text;
}

TEST(SessionActivityAttributes, APhaseEndThatIsNotFiniteIsNotWritten) {
    const State state{"Hold", Date{std::numeric_limits<double>::infinity()}, std::nullopt, false};
    EXPECT_THROW(state.toJson(), EncodingError);
}

TEST(SessionActivityAttributes, StatesDifferingInAnyFieldAreNotEqual) {
    // Each comparison below changes one field, except the last, which changes none.
    const State base{"Hold", Date{5}, "Round 1", false};
    EXPECT_NE(base, (State{"Hold", Date{5}, "Round 1", true}));
    EXPECT_NE(base, (State{"Hold", std::nullopt, "Round 1", false}));
    EXPECT_NE(base, (State{"Hold", Date{5}, std::nullopt, false}));
    EXPECT_NE(base, (State{"Hold", Date{6}, "Round 1", false}));
    EXPECT_EQ(base, (State{"Hold", Date{5}, "Round 1", false}));
}

TEST(SessionActivityAttributes, AttributesHoldTheTitle) {
    const SessionActivityAttributes attributes{"Static apnea test"};
    EXPECT_EQ(json::dump(attributes.toJson()), R"({"title":"Static apnea test"})");
    EXPECT_EQ(SessionActivityAttributes::fromJson(attributes.toJson()), attributes);
    // An unknown key is no substitute for the required title.
    EXPECT_THROW(SessionActivityAttributes::fromJson(json::parse(R"({"name":"x"})")), DecodingError);
}

}  // namespace
}  // namespace ventaro
