/*
 * Feeds the same few samples through the three update methods and checks that each moves only the
 * peaks of its direction.
 */
#include "VentaroCore/BreathPeaks.h"

#include <limits>

#include <gtest/gtest.h>

namespace ventaro {
namespace breath_peaks_test {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Sample {
    double flow;
    double pressure;
};

// Flow and pressure peaks are independent: the highest flow, 1.2, and the lowest pressure, -35,
// come from different samples.
TEST(BreathPeaks, EachDirectionMovesOnlyItsOwnPeaks) {
    const Sample samples[] = {{0.8, -20}, {-0.5, 12}, {1.2, -5}, {-0.9, 30}, {0.3, -35}};
    const struct {
        const char* name;
        void (BreathPeaks::*update)(double, double);
        BreathPeaks expected;
    } cases[] = {
        {"both", &BreathPeaks::update, {-35, 30, 1.2, -0.9}},
        {"in", &BreathPeaks::updateInspiratory, {-35, 0, 1.2, 0}},
        {"out", &BreathPeaks::updateExpiratory, {0, 30, 0, -0.9}},
    };
    for (const auto& c : cases) {
        BreathPeaks peaks;
        for (const Sample& s : samples) (peaks.*c.update)(s.flow, s.pressure);
        EXPECT_EQ(peaks, c.expected) << c.name;
    }
}

TEST(BreathPeaks, StartAtZeroAndIgnoreNotANumber) {
    BreathPeaks peaks;
    // Positive pressure beside positive flow raises only the expiratory pressure peak.
    peaks.update(0.2, 3);
    peaks.update(nan, nan);
    EXPECT_EQ(peaks, (BreathPeaks{0, 3, 0.2, 0}));
}

}  // namespace
}  // namespace ventaro
