/*
 * Keeps the latest readings and averages them into the zero, with a fixed cutoff of 0.5. Nothing
 * is answered before the window is full, even when the time-out is shorter than the window.
 */
#include "VentaroCore/Zeroing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace ventaro {

namespace {

// Not a number when any reading is not, so that only the time-out can accept such a window.
double spreadOf(const std::vector<double>& window) {
    if (std::any_of(window.begin(), window.end(), [](double p) { return std::isnan(p); }))
        return std::numeric_limits<double>::quiet_NaN();
    const auto [low, high] = std::minmax_element(window.begin(), window.end());
    return *high - *low;
}

std::size_t checkedWindow(int sampleCount) {
    if (sampleCount < 1) throw std::invalid_argument("Zeroing needs a window of at least one reading");
    return static_cast<std::size_t>(sampleCount);
}

}  // namespace

Zeroing::Zeroing(int sampleCount, double maxSpread, int timeout)
    : sampleCount_(checkedWindow(sampleCount)), maxSpread_(maxSpread), timeout_(timeout) {
    // One more than the window, because push() appends the new reading before it drops the oldest.
    window_.reserve(sampleCount_ + 1);
}

std::optional<Zeroing::Result> Zeroing::push(double pressure) {
    if (seen_ < std::numeric_limits<int>::max()) seen_ += 1;
    window_.push_back(pressure);
    if (window_.size() > sampleCount_) window_.erase(window_.begin());
    if (window_.size() < sampleCount_) return std::nullopt;

    const double spread = spreadOf(window_);
    // Written as a negation so that a spread that is not a number counts as unsteady; a plain
    // "greater than" would let it through.
    if (!(spread <= maxSpread_) && seen_ < timeout_) return std::nullopt;
    const double mean =
        std::accumulate(window_.begin(), window_.end(), 0.0) / static_cast<double>(sampleCount_);
    return Result{ZeroPoint{mean, 0.5}, spread};
}

}  // namespace ventaro
