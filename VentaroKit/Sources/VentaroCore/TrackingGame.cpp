#include "VentaroCore/TrackingGame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {
namespace {

constexpr double longestStep = 0.5;  // s; a gap in the samples counts at most this much
constexpr double bandShare = 0.15;   // of the swing's reach
constexpr double narrowestBand = 3;  // hPa, before the band scale

double strength(std::optional<double> value) {
    return value ? std::fabs(*value) : TrackingGame::defaultStrength;
}

}  // namespace

TrackingGame::TrackingGame(std::optional<double> maxInspiratory, std::optional<double> maxExpiratory)
    : maxInspiratory_(strength(maxInspiratory)), maxExpiratory_(strength(maxExpiratory)) {}

std::size_t TrackingGame::levelIndex(double time) {
    const std::size_t last = levels.size() - 1;
    const double elapsed = std::max(time, 0.0);
    return std::min(checkedCast<std::size_t>(elapsed / levelLength).value_or(last), last);
}

double TrackingGame::phase(double time) {
    double rest = std::max(time, 0.0);
    double swings = 0;
    for (const Level& level : levels) {
        const double part = std::min(rest, levelLength);
        swings += part / level.period;
        rest -= part;
        if (!(rest > 0)) return swings;
    }
    // Past the last level the last period goes on.
    return swings + rest / levels.back().period;
}

double TrackingGame::target(double time) const {
    const double amplitude = levels[levelIndex(time)].amplitude;
    const double wave = std::sin(2 * std::numbers::pi * phase(time));
    // The first half of each swing is breathing in, below the zero.
    return -(wave * amplitude) * (wave >= 0 ? maxInspiratory_ : maxExpiratory_);
}

double TrackingGame::tolerance(double time) const {
    const double amplitude = levels[levelIndex(time)].amplitude;
    return std::max(amplitude * bandShare * std::max(maxInspiratory_, maxExpiratory_), narrowestBand) *
           bandScale;
}

void TrackingGame::update(double pressure, double time) {
    if (isOver()) return;
    const double dt = lastTime_ ? std::clamp(time - *lastTime_, 0.0, longestStep) : 0;
    lastTime_ = time;
    // A sample that crosses into the next level still counts for the level it came from.
    const std::size_t counted = levelIndex(time_);
    time_ = time;
    isInBand_ = std::fabs(pressure - target(time)) <= tolerance(time);
    if (!isInBand_) return;
    timeInBand_ += dt;
    timeInBandPerLevel_[counted] += dt;
}

double TrackingGame::accuracy() const {
    if (!(time_ > 0)) return 0;
    return timeInBand_ / std::min(time_, duration);
}

int TrackingGame::score() const {
    return checkedRound<int>(accuracy() * 100).value_or(0);
}

}  // namespace ventaro
