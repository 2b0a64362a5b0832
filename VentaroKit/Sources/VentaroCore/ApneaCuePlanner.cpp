/*
 * Compares each snapshot's phase with the one remembered from the call before, and on a change
 * clears what was already said and emits the new phase's opening cue. The step methods then add
 * what became due since, each guarded by its own remembered value so that frequent snapshots do
 * not repeat a cue. Snapshots must therefore reach one planner in time order.
 */
#include "VentaroCore/ApneaCuePlanner.h"

#include <fmt/format.h>

#include "VentaroCore/CountdownRule.h"
#include "VentaroCore/NumberConversion.h"

namespace ventaro {

std::vector<SessionCue> ApneaCuePlanner::cues(const Snapshot& snapshot, bool holdCallouts) {
    std::vector<SessionCue> out;
    // The planner starts in ready, so a first snapshot in ready is no entry. A test restarted
    // within the same phase is not seen as an entry either.
    const bool entered = snapshot.phase != phase_;
    if (entered) {
        phase_ = snapshot.phase;
        lastTick_.reset();
        instruction_.reset();
        lastCallout_ = 0;
    }
    switch (snapshot.phase) {
        case Phase::ready:
            break;
        case Phase::breatheUp:
            if (entered) out.push_back(SessionCue::speak(std::string(breatheUpLine)));
            instructionStep(snapshot, out);
            tickStep(snapshot, out);
            break;
        case Phase::finalBreath:
            if (entered) out.push_back(SessionCue::speak(std::string(finalBreathLine)));
            tickStep(snapshot, out);
            break;
        case Phase::hold:
            if (entered) out.push_back(SessionCue::speak(std::string(holdLine)));
            // While callouts are off, lastCallout_ stands still. Switching them on at 100 s of a
            // hold speaks the 90 s callout at once.
            if (holdCallouts) calloutStep(snapshot, out);
            break;
        case Phase::finished:
            if (entered) out.push_back(SessionCue::end());
            break;
    }
    return out;
}

// The first instruction of a breathe-up is only remembered: the breathe-up line was just said.
void ApneaCuePlanner::instructionStep(const Snapshot& snapshot, std::vector<SessionCue>& out) {
    if (!instruction_) {
        instruction_ = snapshot.breatheUpInstruction;
    } else if (snapshot.breatheUpInstruction != *instruction_) {
        instruction_ = snapshot.breatheUpInstruction;
        out.push_back(SessionCue::speak(snapshot.breatheUpInstruction));
    }
}

void ApneaCuePlanner::tickStep(const Snapshot& snapshot, std::vector<SessionCue>& out) {
    const std::optional<int> tick = CountdownRule::tick(snapshot.secondsLeft, snapshot.phaseLength);
    // lastTick_ survives snapshots without a tick, so only a different number or a new phase gives
    // another cue.
    if (tick && tick != lastTick_) {
        lastTick_ = tick;
        out.push_back(SessionCue::countdown(*tick));
    }
}

// A hold time that is not a finite number of seconds within range gives no callout.
void ApneaCuePlanner::calloutStep(const Snapshot& snapshot, std::vector<SessionCue>& out) {
    const std::optional<std::int64_t> whole = checkedCast<std::int64_t>(snapshot.phaseTime);
    if (!whole) return;
    // Integer division rounds down to a multiple of the interval: 95 / 30 * 30 = 90. A late
    // snapshot thus skips 30 and 60 and speaks only 90.
    const std::int64_t reached = *whole / calloutInterval * calloutInterval;
    if (reached > lastCallout_) {
        lastCallout_ = reached;
        out.push_back(SessionCue::speak(callout(reached)));
    }
}

// The seconds after the minutes carry no unit: 150 gives 2 minutes and a rest of 30, spoken as "2
// minutes 30".
std::string ApneaCuePlanner::callout(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t rest = seconds % 60;
    if (minutes == 0) return fmt::format("{} seconds", rest);
    std::string text = minutes == 1 ? "1 minute" : fmt::format("{} minutes", minutes);
    if (rest != 0) text += fmt::format(" {}", rest);
    return text;
}

}  // namespace ventaro
