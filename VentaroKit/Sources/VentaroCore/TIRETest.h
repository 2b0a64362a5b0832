#pragma once

// The TIRE test: six maximal breaths in with shortening rests between them, each scored by its
// sustained maximal inspiratory pressure (SMIP), the area under the breath-in pressure curve in
// cmH₂O·s. Takes one zeroed pressure sample at a time (hPa above the zero, negative while
// breathing in; time in seconds), finds where each breath starts and ends, and runs the rests.

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "VentaroCore/DialSetting.h"
#include "VentaroCore/Json.h"

namespace ventaro {

class TIRETest {
public:
    static constexpr int breathCount = 6;
    // s; the rest after breath n (0-based) is rests[n]; none after the last breath.
    static constexpr std::array<double, breathCount - 1> rests = {60, 30, 15, 10, 5};
    static DialSetting dial() { return {"F", "1"}; }
    static constexpr double startThreshold = -5;    // hPa: a sample below it starts a breath
    static constexpr double endThreshold = -1;      // hPa: the breath is released above it
    static constexpr double endHold = 0.3;          // s the release must last to end the breath
    static constexpr double minimumDuration = 0.5;  // s; shorter breaths are discarded

    // Phases carry the 0-based index of the breath they belong to.
    struct Ready {
        int index = 0;
        friend bool operator==(const Ready&, const Ready&) = default;
    };
    struct Breathing {
        int index = 0;
        friend bool operator==(const Breathing&, const Breathing&) = default;
    };
    struct Resting {
        int index = 0;  // the breath just recorded
        double until = 0;
        friend bool operator==(const Resting&, const Resting&) = default;
    };
    struct Finished {
        friend bool operator==(const Finished&, const Finished&) = default;
    };
    using Phase = std::variant<Ready, Breathing, Resting, Finished>;

    struct Breath {
        double smip = 0;      // cmH₂O·s
        double peak = 0;      // cmH₂O, positive
        double duration = 0;  // s

        friend bool operator==(const Breath&, const Breath&) = default;

        Json toJson() const;
        static Breath fromJson(const Json& value);
    };

    void update(double pressure, double time);
    // Ends a rest at once; does nothing in any other phase.
    void skipRest();

    const Phase& phase() const { return phase_; }
    const std::vector<Breath>& breaths() const { return breaths_; }
    double currentSMIP() const { return currentSMIP_; }
    double currentPeak() const { return currentPeak_; }
    double now() const { return now_; }

    bool isFinished() const { return std::holds_alternative<Finished>(phase_); }
    double totalSMIP() const;
    double bestPeak() const;
    // Last SMIP over first: how well the user kept up.
    std::optional<double> enduranceRatio() const;
    std::optional<double> restLeft() const;

private:
    struct Sample {
        double time;
        double pressure;
    };

    static double trapezoid(Sample from, Sample to);
    void updateReady(int index, Sample sample);
    void updateBreathing(int index, Sample sample);
    void endBreath(int index, double time);

    Phase phase_ = Ready{0};
    std::vector<Breath> breaths_;
    double currentSMIP_ = 0;
    double currentPeak_ = 0;
    double now_ = 0;
    // Samples already below the end threshold before the start threshold is crossed: the breath
    // began with the first of them.
    std::vector<Sample> lead_;
    double breathStart_ = 0;
    std::optional<Sample> lastSample_;
    std::optional<double> aboveSince_;
};

}  // namespace ventaro
