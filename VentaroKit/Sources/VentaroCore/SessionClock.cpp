#include "VentaroCore/SessionClock.h"

namespace ventaro {
namespace {

constexpr double longestStep = 1000;  // ms; a longer gap counts in full but says nothing of the rate

}  // namespace

void SessionClock::start(double raw) {
    offset_ = raw;
    lastRaw_ = raw;
    elapsed_ = 0;
    isPaused_ = false;
}

std::optional<double> SessionClock::time(double raw) {
    if (isPaused_) return std::nullopt;
    if (offset_ && lastRaw_) {
        const double delta = raw - *lastRaw_;
        if (delta > 0 && delta < longestStep) step_ = delta;
        if (delta >= 0) {
            lastRaw_ = raw;
            elapsed_ = raw - *offset_;
            return elapsed_;
        }
    }
    // First use, first use after a resume, or a raw clock that went backwards: continue one step on.
    const double result = elapsed_ ? *elapsed_ + step_ : 0;
    offset_ = raw - result;
    lastRaw_ = raw;
    elapsed_ = result;
    return result;
}

void SessionClock::resume() {
    isPaused_ = false;
    offset_.reset();
    lastRaw_.reset();
}

bool SessionClock::needsRezero(double pausedSeconds, bool trainerReconnected) {
    return pausedSeconds >= rezeroAfter || trainerReconnected;
}

}  // namespace ventaro
