#pragma once

// Paces a game of fixed steps, 20 to a second, by the times of the samples that drive it, so the
// game runs at the same speed whatever rate the trainer sends at: each sample is owed the steps
// whose 50 ms of sample time it has reached. A longer gap than maxGap means the readings had stopped,
// and the game waited meanwhile: such a gap counts as maxGap.

#include <cstdint>

#include "VentaroCore/Durations.h"

namespace ventaro {

class GameStepPacer {
public:
    static constexpr std::int64_t stepMs = 50;
    static constexpr std::int64_t maxGapMs = 250;

    // A new game: its sample time starts at 0.
    void restart() { *this = {}; }
    // The steps owed to the game by the sample at `time`; a time that is not finite owes none.
    std::int64_t stepsFor(Seconds time);

private:
    std::int64_t lastMs_ = 0;
    std::int64_t playedMs_ = 0;
    std::int64_t taken_ = 0;
};

}  // namespace ventaro
