#pragma once

// The pressure-tracking game: a target pressure swings between breathing in and breathing out as
// a sine wave, and the user keeps the mouth pressure inside a band around it. Five levels of 30 s,
// each swinging faster and further; the score is the share of the game spent inside the band.
// Pressures in hPa above the zero, negative while breathing in; strengths are the user's
// maximal breath-in and breath-out pressures in the same unit.

#include <array>
#include <cstddef>
#include <optional>

namespace ventaro {

class TrackingGame {
public:
    struct Level {
        double period = 0;     // s per full swing
        double amplitude = 0;  // share of the user's strength the swing reaches

        friend bool operator==(const Level&, const Level&) = default;
    };

    static constexpr std::array<Level, 5> levels = {{{12, 0.2}, {10, 0.25}, {8, 0.3}, {7, 0.35}, {6, 0.4}}};
    static constexpr double levelLength = 30;  // s
    static constexpr double duration = 150;    // s, five levels
    static constexpr double defaultStrength = 60;
    static constexpr double bandScale = 1.15;

    // A missing strength plays as defaultStrength; signs are dropped.
    TrackingGame(std::optional<double> maxInspiratory, std::optional<double> maxExpiratory);

    // One sample: its pressure and its time in seconds since the game's time origin. Nothing
    // once the game is over.
    void update(double pressure, double time);

    // The target pressure at a time.
    double target(double time) const;
    // The half-width of the band at a time.
    double tolerance(double time) const;

    double maxInspiratory() const { return maxInspiratory_; }
    double maxExpiratory() const { return maxExpiratory_; }
    double time() const { return time_; }
    double timeInBand() const { return timeInBand_; }
    const std::array<double, levels.size()>& timeInBandPerLevel() const { return timeInBandPerLevel_; }
    bool isInBand() const { return isInBand_; }
    const std::optional<double>& lastTime() const { return lastTime_; }

    bool isOver() const { return time_ >= duration; }
    std::size_t levelIndex() const { return levelIndex(time_); }
    const Level& level() const { return levels[levelIndex()]; }
    double accuracy() const;
    int score() const;  // 0 to 100

    friend bool operator==(const TrackingGame&, const TrackingGame&) = default;

private:
    static std::size_t levelIndex(double time);
    // Swings completed by a time, continuous across level changes.
    static double phase(double time);

    double maxInspiratory_;
    double maxExpiratory_;
    double time_ = 0;
    double timeInBand_ = 0;
    std::array<double, levels.size()> timeInBandPerLevel_{};
    bool isInBand_ = false;
    std::optional<double> lastTime_;
};

}  // namespace ventaro
