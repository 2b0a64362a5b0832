/*
 * Checks the rules by which SpeechSynthesizer turns engine reports, stops and the time limit into
 * signals. Each test speaks through the scripted backend, plays the engine's part with the report
 * calls or moves the manual clock, then compares the recorded events. The last test checks the
 * time limit formula alone.
 */
#include "VentaroAudio/SpeechSynthesizer.h"

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroAudio/ScriptedSpeechSynthesizer.h"
#include "VentaroPlatform/ManualClock.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// The synthesiser's signals, in order: "started", "finished" or "cancelled".
class SpeechSynthesizerTest : public ::testing::Test {
protected:
    SpeechSynthesizerTest() {
        QObject::connect(&speech, &SpeechSynthesizer::utteranceStarted, [this] { events.push_back("started"); });
        QObject::connect(&speech, &SpeechSynthesizer::utteranceFinished,
                         [this](bool cancelled) { events.push_back(cancelled ? "cancelled" : "finished"); });
    }

    // Declared before speech, which keeps a reference to it: members are built in this order and
    // destroyed in reverse, so the clock outlasts the synthesizer.
    ManualClock clock;
    ScriptedSpeechSynthesizer speech{clock};
    std::vector<std::string> events;
};

TEST_F(SpeechSynthesizerTest, AnUtteranceStartsAndFinishesAsTheEngineReports) {
    speech.speak({.text = "Breathe in", .voiceIdentifier = "v", .volume = 0.7, .rate = 0.95});
    ASSERT_EQ(speech.spoken().size(), 1u);
    EXPECT_EQ(speech.spoken()[0].text, "Breathe in");
    EXPECT_EQ(speech.spoken()[0].voiceIdentifier, "v");
    EXPECT_TRUE(speech.isSpeaking());
    speech.reportStarted();
    // A repeated start report is ignored, so "started" appears once.
    speech.reportStarted();
    speech.reportFinished();
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_THAT(events, ElementsAre("started", "finished"));
    // The time limit went with the utterance.
    clock.advance(600.0);
    EXPECT_THAT(events, ElementsAre("started", "finished"));
}

TEST_F(SpeechSynthesizerTest, AnEngineThatNeverFinishesIsStoppedAtTheTimeLimit) {
    speech.speak({.text = "Hold your breath"});
    speech.reportStarted();
    // 16 characters at the normal rate give 5 + 0.2 * 16 = 8.2 seconds, counted from speak and not
    // from the reported start.
    const double limit = SpeechSynthesizer::timeLimit("Hold your breath", 1.0);
    clock.advance(limit - 0.01);
    EXPECT_TRUE(speech.isSpeaking());
    clock.advance(0.01);
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_THAT(events, ElementsAre("started", "cancelled"));
    // The time limit stops the engine itself before it reports the utterance as cancelled.
    EXPECT_THAT(speech.stops(), ElementsAre(SpeechBoundary::immediate));
    // A late report of the end changes nothing.
    speech.reportFinished();
    EXPECT_THAT(events, ElementsAre("started", "cancelled"));
}

TEST_F(SpeechSynthesizerTest, AnEngineThatNeverStartsIsTimedOutToo) {
    speech.speak({.text = "Relax"});
    // Five characters give 6 seconds. The timer is set before the engine is asked to start, so it
    // needs no start report.
    clock.advance(SpeechSynthesizer::timeLimit("Relax", 1.0));
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_THAT(events, ElementsAre("cancelled"));
}

TEST_F(SpeechSynthesizerTest, AnEndReportedBeforeTheStartBelongsToAnEarlierUtterance) {
    speech.speak({.text = "One"});
    // Neither started nor stopping, so this end is not taken as the current utterance's.
    speech.reportFinished();
    EXPECT_TRUE(speech.isSpeaking());
    speech.reportStarted();
    speech.reportFinished();
    EXPECT_THAT(events, ElementsAre("started", "finished"));
}

TEST_F(SpeechSynthesizerTest, ANewUtteranceCutsTheCurrentOneOff) {
    speech.speak({.text = "One"});
    speech.reportStarted();
    speech.speak({.text = "Two"});
    EXPECT_TRUE(speech.isSpeaking());
    // speak ends the old utterance before it hands over the new one, so "cancelled" belongs to
    // "One"; "Two" has not been reported as started yet.
    EXPECT_THAT(events, ElementsAre("started", "cancelled"));
    EXPECT_THAT(speech.stops(), ElementsAre(SpeechBoundary::immediate));
    ASSERT_EQ(speech.spoken().size(), 2u);
    EXPECT_EQ(speech.spoken()[1].text, "Two");
}

TEST_F(SpeechSynthesizerTest, StoppingAtOnceEndsTheUtteranceAtOnce) {
    speech.speak({.text = "One"});
    speech.reportStarted();
    speech.stopSpeaking(SpeechBoundary::immediate);
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_THAT(events, ElementsAre("started", "cancelled"));
    speech.stopSpeaking(SpeechBoundary::immediate);
    // The second stop finds nothing being spoken and returns before it reaches the engine, so one
    // stop is recorded.
    EXPECT_THAT(speech.stops(), ElementsAre(SpeechBoundary::immediate));
}

TEST_F(SpeechSynthesizerTest, StoppingAtAWordWaitsForTheEngineOrTheTimeLimit) {
    speech.speak({.text = "One two three"});
    speech.reportStarted();
    speech.stopSpeaking(SpeechBoundary::word);
    // A word stop only marks the utterance as stopping; the end has to come from the engine or the
    // timer.
    EXPECT_TRUE(speech.isSpeaking());
    speech.reportFinished();
    // Because a stop was asked for, even a normal end from the engine counts as cancelled.
    EXPECT_THAT(events, ElementsAre("started", "cancelled"));

    // Stopped before the engine even started: its end still counts.
    events.clear();
    speech.speak({.text = "Four"});
    speech.stopSpeaking(SpeechBoundary::word);
    speech.reportFinished();
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_THAT(events, ElementsAre("cancelled"));

    events.clear();
    speech.speak({.text = "Five"});
    speech.stopSpeaking(SpeechBoundary::word);
    // The word stop leaves the timer from speak running, so a silent engine is still cut off, here
    // after 5 + 0.2 * 4 = 5.8 seconds.
    clock.advance(SpeechSynthesizer::timeLimit("Five", 1.0));
    EXPECT_THAT(events, ElementsAre("cancelled"));
}

TEST_F(SpeechSynthesizerTest, AnEngineFailureEndsTheUtterance) {
    speech.speak({.text = "One"});
    // Unlike a finish, a failure ends the utterance without a start before it.
    speech.reportFailure();
    EXPECT_FALSE(speech.isSpeaking());
    EXPECT_THAT(events, ElementsAre("cancelled"));
}

TEST(SpeechSynthesizerTimeLimit, GrowsWithTheTextAndShrinksWithTheRate) {
    EXPECT_DOUBLE_EQ(SpeechSynthesizer::timeLimit("", 1.0), 5.0);
    // Ten characters add 2 seconds to the fixed 5; at twice the rate they add 1.
    EXPECT_DOUBLE_EQ(SpeechSynthesizer::timeLimit("0123456789", 1.0), 7.0);
    EXPECT_DOUBLE_EQ(SpeechSynthesizer::timeLimit("0123456789", 2.0), 6.0);
    // Rates that make no sense cannot make the limit endless or negative.
    EXPECT_DOUBLE_EQ(SpeechSynthesizer::timeLimit("0123456789", 0.0), 25.0);
    // Rates below 0.1 are raised to it, so both cases give 5 + 2 / 0.1 = 25.
    EXPECT_DOUBLE_EQ(SpeechSynthesizer::timeLimit("0123456789", -3.0), 25.0);
    // A rate that is not finite is taken as 1.0.
    EXPECT_DOUBLE_EQ(SpeechSynthesizer::timeLimit("0123456789", std::nan("")), 7.0);
}

}  // namespace
}  // namespace ventaro
