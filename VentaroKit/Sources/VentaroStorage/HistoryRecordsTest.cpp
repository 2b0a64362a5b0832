// What the record initialisers store, and how writes are observed.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/TrainingRecord.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// Every argument has a different value, so two swapped measurements, which the compiler would
// accept as they are all doubles, make a check fail.
TEST(HistoryRecords, LungTestRecordStoresItsValuesInOrder) {
    const LungTestRecord record(Date{1}, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(record.date(), Date{1});
    EXPECT_EQ(record.vitalCapacity(), 2);
    EXPECT_EQ(record.maxInspiratoryPressure(), 3);
    EXPECT_EQ(record.maxExpiratoryPressure(), 4);
    EXPECT_EQ(record.peakInspiratoryFlow(), 5);
    EXPECT_EQ(record.peakExpiratoryFlow(), 6);
    EXPECT_EQ(record.totalTime(), 7);
}

TEST(HistoryRecords, TrainingRecordKeepsAbsentValuesAbsentAndSplitsTheDials) {
    // The dials go in as one DialSetting and come out as two separate properties, inhale first.
    const TrainingRecord record(Date{10}, 1000001, "Box breathing", "expert", 300, std::nullopt, std::nullopt,
                                std::nullopt, std::nullopt, 0, DialSetting{"F", "6"});
    EXPECT_EQ(record.exerciseID(), 1000001);
    EXPECT_EQ(record.exerciseName(), "Box breathing");
    EXPECT_EQ(record.level(), "expert");
    EXPECT_EQ(record.totalTime(), 300);
    EXPECT_EQ(record.compliance(), std::nullopt);
    EXPECT_EQ(record.score(), std::nullopt);
    EXPECT_EQ(record.averagePower(), std::nullopt);
    EXPECT_EQ(record.maxInhalePressure(), std::nullopt);
    EXPECT_EQ(record.breathCount(), 0);
    EXPECT_EQ(record.inhaleDial(), "F");
    EXPECT_EQ(record.exhaleDial(), "6");
    // The constructor takes no argument for this property or the data ones below, so they start
    // absent.
    EXPECT_EQ(record.apneaPersonalBest(), std::nullopt);
    EXPECT_EQ(record.breathData(), std::nullopt);
    EXPECT_EQ(record.traceData(), std::nullopt);
    EXPECT_EQ(record.heartRateData(), std::nullopt);
    EXPECT_EQ(record.phaseData(), std::nullopt);
    EXPECT_EQ(record.oxygenData(), std::nullopt);
    EXPECT_EQ(record.perfusionData(), std::nullopt);

    // Zero is a real result and must not turn into an absent one: an empty optional would fail
    // these comparisons with 0. The negative pressure checks that the sign survives.
    const TrainingRecord scored(Date{10}, 1, "x", "beginner", 60, 0.0, 0, 0.0, -12.5, 4,
                                DialSetting{"A", "1"});
    EXPECT_EQ(scored.compliance(), 0.0);
    EXPECT_EQ(scored.score(), 0);
    EXPECT_EQ(scored.averagePower(), 0.0);
    EXPECT_EQ(scored.maxInhalePressure(), -12.5);
    EXPECT_EQ(scored.inhaleDial(), "A");
    EXPECT_EQ(scored.exhaleDial(), "1");
}

// The constructor takes the date, the duration and the breathe-up; everything else must start as
// absent, not as zero or empty data.
TEST(HistoryRecords, ApneaRecordStartsWithoutContractionOrCurves) {
    const ApneaRecord record(Date{5}, 185.5, 120);
    EXPECT_EQ(record.duration(), 185.5);
    EXPECT_EQ(record.breatheUp(), 120);
    EXPECT_EQ(record.firstContraction(), std::nullopt);
    EXPECT_EQ(record.heartRateData(), std::nullopt);
    EXPECT_EQ(record.oxygenData(), std::nullopt);
    EXPECT_EQ(record.perfusionData(), std::nullopt);
}

// Observers are told of calls to setters, not of changed values, so code that reacts to writes has
// to expect notices that change nothing.
TEST(HistoryRecords, EveryWriteIsObservedOnceEvenWithoutAChange) {
    ApneaRecord record(Date{5}, 60, 0);
    std::vector<std::string> writes;
    // The callback holds a reference to writes, which is therefore declared before the
    // subscription and outlives it.
    auto subscription =
        record.observeWrites([&](std::string_view property) { writes.emplace_back(property); });

    record.setDuration(60);  // the value it already has
    record.setFirstContraction(30);
    record.setHeartRateData(Bytes{1});
    // One name for each setter call, in call order. The first is there although the duration was
    // already 60.
    EXPECT_THAT(writes, ElementsAre("duration", "firstContraction", "heartRateData"));
    EXPECT_EQ(record.duration(), 60);

    subscription.cancel();
    // Without the cancel this would be the fourth entry; the count has to stay at three.
    record.setBreatheUp(10);
    EXPECT_EQ(writes.size(), 3u);
}

}  // namespace
}  // namespace ventaro
