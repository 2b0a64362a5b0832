#pragma once

// The end-of-session summary of a guided training session, built once when it finishes. Times in
// seconds, pressures in hPa above the session's zero. A timer-only session has no compliance, no
// breaths and no session trace.

#include <optional>
#include <string_view>
#include <vector>

#include "VentaroCore/BreathEntry.h"
#include "VentaroCore/BreathingQuality.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/DialSetting.h"
#include "VentaroCore/Exercise.h"
#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/SessionTrace.h"
#include "VentaroCore/TrainingLevel.h"
#include "VentaroCore/VitalTrace.h"

namespace ventaro {

struct TrainingResult {
    Exercise exercise{};
    TrainingLevel level = TrainingLevel::beginner;
    DialSetting dial{};
    double totalTime = 0;                  // paced time, without zeroing, pauses and recovery
    std::optional<double> compliance{};    // 0…1
    std::optional<double> personalBest{};  // best static breath hold, s
    std::int64_t breathCount = 0;
    double maxInhalePressure = 0;          // magnitude of the strongest breath in
    std::optional<double> averagePower{};  // mean |pressure × flow| of the samples with flow
    std::optional<int> score{};            // 0…100
    std::optional<double> averageWork{};   // J per breath in
    std::optional<double> targetWork{};    // J per breath in
    Date date{};
    std::vector<BreathEntry> breaths{};
    std::optional<SessionTrace> sessionTrace{};
    std::optional<VitalTrace> heartRate{};  // absent rather than empty
    std::optional<VitalTrace> oxygen{};
    std::optional<VitalTrace> perfusion{};
    std::vector<SessionPhase> phases{};

    friend bool operator==(const TrainingResult&, const TrainingResult&) = default;

    // Unknown without a compliance.
    BreathingQuality quality() const;
    // "Perfect", "Good", "Fair" or "Poor" by score; absent without a score.
    std::optional<std::string_view> grade() const;
};

}  // namespace ventaro
