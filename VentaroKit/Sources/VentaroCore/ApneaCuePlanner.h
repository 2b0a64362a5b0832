#pragma once

// Turns successive snapshots of a breath-hold test into cues: a line on entering each phase,
// the breathe-up's changing instruction, the 3-2-1 countdown before the hold, and the elapsed
// hold time every 30 s. Every phase change forgets the previous phase's ticks, instruction and
// callouts, so a new test speaks its lines again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/SessionCue.h"

namespace ventaro {

class ApneaCuePlanner {
public:
    enum class Phase { ready, breatheUp, finalBreath, hold, finished };

    struct Snapshot {
        Phase phase = Phase::ready;
        double phaseTime = 0;              // s since the phase began
        double secondsLeft = 0;            // s left in the phase
        double phaseLength = 0;            // s; 0 when the phase has no planned length
        std::string breatheUpInstruction;  // breatheInLine or breatheOutLine

        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    static constexpr std::string_view breatheUpLine = "Breathe up. Relax, with long breaths out.";
    static constexpr std::string_view finalBreathLine = "Final breath. Take a full, relaxed breath.";
    static constexpr std::string_view holdLine = "Hold.";
    static constexpr std::string_view breatheInLine = "Breathe in";
    static constexpr std::string_view breatheOutLine = "Breathe out slowly";
    static constexpr std::int64_t calloutInterval = 30;  // s

    // The cues to play for the snapshot, in order; the callouts only when holdCallouts is on.
    std::vector<SessionCue> cues(const Snapshot& snapshot, bool holdCallouts);

    // The spoken hold time for whole seconds ≥ 0: "30 seconds", "1 minute", "2 minutes 30".
    static std::string callout(std::int64_t seconds);

    Phase phase() const { return phase_; }
    const std::optional<std::string>& instruction() const { return instruction_; }
    std::optional<int> lastTick() const { return lastTick_; }
    std::int64_t lastCallout() const { return lastCallout_; }

private:
    void instructionStep(const Snapshot& snapshot, std::vector<SessionCue>& out);
    void tickStep(const Snapshot& snapshot, std::vector<SessionCue>& out);
    void calloutStep(const Snapshot& snapshot, std::vector<SessionCue>& out);

    Phase phase_ = Phase::ready;
    std::optional<std::string> instruction_;
    std::optional<int> lastTick_;
    std::int64_t lastCallout_ = 0;
};

}  // namespace ventaro
