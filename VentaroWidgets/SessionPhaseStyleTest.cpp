/*
 * Pins down how phase texts map to kinds and looks, and how the countdown text is rounded and
 * formatted. The cases build their states through one helper and pass a fixed current time, so no
 * real clock is involved.
 */
#include "VentaroWidgets/SessionPhaseStyle.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Kind = SessionPhaseStyle::Kind;
using State = SessionActivityAttributes::ContentState;

// Fills the state by position, so the order here must follow the field order of ContentState. By
// default it has no end and is not paused.
State state(std::string phase, std::optional<Date> end = {}, bool paused = false) {
    return State{std::move(phase), end, std::nullopt, paused};
}

TEST(SessionPhaseStyle, ThePhaseTextAloneDecidesTheKindByPlainSubstrings) {
    const std::pair<const char*, Kind> cases[] = {
        {"Hold", Kind::hold},
        {"Breathe in and hold", Kind::hold},     // "hold" is tested first
        {"Static apnea test", Kind::hold},
        {"Breathe out", Kind::exhale},
        {"EXHALE SLOWLY", Kind::exhale},         // lower-cased first
        {"Breathe in", Kind::inhale},
        {"Final breath", Kind::inhale},          // "final" holds "in"
        {"Inhale", Kind::inhale},
        {"Breathe-up", Kind::other},
        {"Set the dials", Kind::other},
        {"Zeroing, hold still", Kind::hold},
        {"", Kind::other},
    };
    // The phase text is streamed into the failure message, since the loop's line alone would not
    // tell which case broke.
    for (const auto& [text, kind] : cases) EXPECT_EQ(SessionPhaseStyle::kind(text), kind) << text;
}

TEST(SessionPhaseStyle, EachKindHasItsLookAndPausedOverridesAll) {
    EXPECT_EQ(SessionPhaseStyle::look(state("Breathe in")), (SessionPhaseStyle::Look{"arrow.down.circle.fill", "cyan"}));
    EXPECT_EQ(SessionPhaseStyle::look(state("Breathe out")), (SessionPhaseStyle::Look{"arrow.up.circle.fill", "orange"}));
    EXPECT_EQ(SessionPhaseStyle::look(state("Hold")), (SessionPhaseStyle::Look{"stopwatch.fill", "purple"}));
    EXPECT_EQ(SessionPhaseStyle::look(state("Breathe-up")), (SessionPhaseStyle::Look{"wind", "green"}));
    // An inhale phase with an end shows that the pause flag wins over both the arrow look and the
    // phase text.
    const State paused = state("Breathe in", Date{100}, true);
    EXPECT_EQ(SessionPhaseStyle::look(paused), (SessionPhaseStyle::Look{"pause.circle.fill", "yellow"}));
    EXPECT_EQ(SessionPhaseStyle::phaseLine(paused), "Paused");
    EXPECT_EQ(SessionPhaseStyle::phaseLine(state("Hold")), "Hold");
}

TEST(PhaseCountdown, CountsMinutesAndSecondsToTheEndAndStopsAtZero) {
    // The ends below are offsets from this moment, which makes the expected texts exact: 65 s on
    // is 1:05, and 4503 s is 75 * 60 + 3.
    const Date now{1000};
    const auto text = [now](std::optional<Date> end, bool paused = false) {
        return PhaseCountdown::text(state("Hold", end, paused), now);
    };
    EXPECT_EQ(text(now + 4.2), "0:05");       // the started second counts
    EXPECT_EQ(text(now + 65), "1:05");
    EXPECT_EQ(text(now + 4503), "75:03");     // past an hour, still minutes
    EXPECT_EQ(text(now), "0:00");
    EXPECT_EQ(text(now - 30), "0:00");        // an end in the past never counts up
    EXPECT_EQ(text(std::nullopt), std::nullopt);
    EXPECT_EQ(text(now + 30, true), std::nullopt);
    // So many seconds do not fit a 64-bit integer, so the text is absent rather than a wrapped
    // number.
    EXPECT_EQ(text(Date{1e300}), std::nullopt);
}

}  // namespace
}  // namespace ventaro
