#pragma once

// Finds a session's zero from its first trainer readings: a sliding window that is accepted once
// it is steady enough, or whatever its spread once the time-out has passed.

#include <optional>
#include <vector>

#include "VentaroCore/ZeroPoint.h"

namespace ventaro {

class Zeroing {
public:
    struct Result {
        ZeroPoint zero;
        double spread = 0;  // hPa, highest minus lowest reading of the accepted window
        // A fixed bound, independent of the zeroing's own maxSpread.
        bool isStable() const { return spread <= 0.5; }
    };

    // sampleCount must be at least 1 (std::invalid_argument otherwise); timeout counts readings.
    Zeroing(int sampleCount, double maxSpread, int timeout);
    // The window every session zeroes with.
    static Zeroing forSession() { return Zeroing(10, 0.1, 60); }

    // A result once the zero is found. Callers stop pushing then; a later push would answer again.
    std::optional<Result> push(double pressure);

    int seen() const { return seen_; }

private:
    std::size_t sampleCount_;
    double maxSpread_;
    int timeout_;
    std::vector<double> window_;  // oldest first
    int seen_ = 0;
};

}  // namespace ventaro
