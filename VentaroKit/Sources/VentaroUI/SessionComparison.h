#pragma once

// A finished training or lung test set beside the newest earlier record of the same kind: which
// record that is, and the rows of figures now, last time and the change.

#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/LungTestResult.h"
#include "VentaroCore/MetricDelta.h"
#include "VentaroCore/TrainingLevel.h"
#include "VentaroSessions/TrainingResult.h"
#include "VentaroStorage/FetchDescriptor.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {

struct ComparisonRow {
    std::string label;
    std::string current;
    std::string previous;
    MetricDelta delta;
    std::string change;
    bool judged = true;

    friend bool operator==(const ComparisonRow&, const ComparisonRow&) = default;
};

namespace SessionComparison {

// The newest training of the result's exercise and level dated strictly before it.
FetchDescriptor<TrainingRecord> earlierTraining(const TrainingResult& result);
// The newest lung test dated strictly before the moment.
FetchDescriptor<LungTestRecord> earlierLungTest(Date before);

std::string trainingTitle(TrainingLevel level);
// Without an earlier record; a result that is not (or no longer) saved is not called the first saved.
std::string firstTrainingText(TrainingLevel level, bool saved = true);
inline constexpr std::string_view lungTestTitle = "Compared with your last test";

// Score (or else time on pattern), strongest breath-in, average power, then time.
std::vector<ComparisonRow> trainingRows(const TrainingResult& result, const TrainingRecord& earlier);
// Lung capacity, breath-in strength, breath-out strength.
std::vector<ComparisonRow> lungTestRows(const LungTestResult& result, const LungTestRecord& earlier);

// Texts of the rows; "–" where a value is not a number these texts can show.
std::string percent(double fraction);
std::string minutesAndSeconds(double seconds);

}  // namespace SessionComparison

}  // namespace ventaro
