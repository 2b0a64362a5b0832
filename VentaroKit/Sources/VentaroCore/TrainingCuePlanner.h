#pragma once

// Turns successive snapshots of a training session into cues: each new step's instruction once,
// the 3-2-1 countdown once per tick and step, and the end once. Snapshots must come in time
// order; the same snapshot twice adds nothing the second time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VentaroCore/SessionCue.h"

namespace ventaro {

class BreathPacer;

class TrainingCuePlanner {
public:
    struct Snapshot {
        bool running = false;  // past the zeroing: running or finished
        bool isDone = false;
        std::int64_t segmentsDone = 0;        // grows by one at every new step
        std::string text;                     // the instruction as displayed
        std::optional<double> segmentLength;  // s; absent when the step has no length
        std::optional<double> secondsLeft;    // absent when unknown

        friend bool operator==(const Snapshot&, const Snapshot&) = default;

        // The pacer's own view of the session, for sessions the pacer runs alone.
        static Snapshot fromPacer(const BreathPacer& pacer, bool running);
    };

    struct Tick {
        std::int64_t segment = 0;
        int second = 0;
        friend bool operator==(const Tick&, const Tick&) = default;
    };

    // The cues to play for the snapshot, in order.
    std::vector<SessionCue> cues(const Snapshot& snapshot);

    std::optional<std::int64_t> spokenSegment() const { return spokenSegment_; }
    std::optional<Tick> lastTick() const { return lastTick_; }
    bool ended() const { return ended_; }

private:
    std::optional<std::int64_t> spokenSegment_;
    std::optional<Tick> lastTick_;
    bool ended_ = false;
};

}  // namespace ventaro
