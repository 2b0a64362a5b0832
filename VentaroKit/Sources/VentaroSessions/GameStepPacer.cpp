#include "VentaroSessions/GameStepPacer.h"

#include <algorithm>
#include <optional>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

std::int64_t GameStepPacer::stepsFor(Seconds time) {
    // Sample times are whole milliseconds; rounding keeps a step from falling a sample late. A
    // game's time fits 32 bits of milliseconds (24 days), so the gap below cannot overflow.
    const std::optional<std::int32_t> ms = checkedRound<std::int32_t>(Milliseconds(time).count());
    if (!ms) return 0;
    playedMs_ += std::clamp<std::int64_t>(*ms - lastMs_, 0, maxGapMs);
    lastMs_ = *ms;
    // A step is owed from the first sample inside its 50 ms on, so the game answers the first one.
    const std::int64_t owed = (playedMs_ + stepMs - 1) / stepMs - taken_;
    taken_ += owed;
    return owed;
}

}  // namespace ventaro
