/*
 * Checks both labels with tables that hold, for each bound, the value on it and one just below,
 * besides the missing value and both ends of the range.
 */
#include "VentaroSessions/TrainingResult.h"

#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace training_result_test {

TEST(TrainingResultTest, QualityByCompliance) {
    struct Case {
        std::optional<double> compliance;
        BreathingQuality quality;
    };
    const std::vector<Case> cases = {
        {std::nullopt, BreathingQuality::unknown},  // a timer-only session
        {1.0, BreathingQuality::perfect},           // also what a session with nothing judged gets
        {0.95, BreathingQuality::perfect},
        {0.9499, BreathingQuality::good},
        {0.75, BreathingQuality::good},
        {0.7499, BreathingQuality::fair},
        {0.5, BreathingQuality::fair},
        {0.4999, BreathingQuality::poor},
        {0.0, BreathingQuality::poor},
    };
    for (const Case& c : cases) {
        // A fresh result for each case leaves the compliance as the one field that differs from
        // the defaults.
        TrainingResult result;
        result.compliance = c.compliance;
        // A failure prints -1 for an absent compliance, which no real one in 0…1 can be mistaken
        // for.
        EXPECT_EQ(result.quality(), c.quality) << c.compliance.value_or(-1);
    }
}

TEST(TrainingResultTest, GradeByScore) {
    struct Case {
        std::optional<int> score;
        std::optional<std::string_view> grade;
    };
    // Scores are whole numbers, so 94, 69 and 49 are the highest that still miss their bounds.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt},
        {100, "Perfect"},
        {95, "Perfect"},
        {94, "Good"},
        {70, "Good"},
        {69, "Fair"},
        {50, "Fair"},
        {49, "Poor"},
        {0, "Poor"},
    };
    for (const Case& c : cases) {
        TrainingResult result;
        result.score = c.score;
        EXPECT_EQ(result.grade(), c.grade) << c.score.value_or(-1);
    }
}

}  // namespace
}  // namespace ventaro
