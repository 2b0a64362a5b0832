/*
 * Checks the comparison of a finished session with the newest earlier record of its kind at two
 * levels: rows built straight from a result and a record, and the fetch and model run against a
 * store file in a temporary folder. The helpers build a matching pair that differs only in time
 * and date, so each test sets just the measurement it is about. Such a pair yields the Time row
 * alone, which is why the row counts below include one more than the measurement tested. The store
 * tests insert and save through one main context, and those same saves drive the model.
 */
#include "VentaroUI/SessionComparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/SessionComparisonModel.h"

namespace ventaro {
namespace session_comparison_test {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// Records are placed around this moment: finished - 100 is an earlier session, finished + 5 a
// later one.
constexpr Date finished{700'000'000};
constexpr std::int64_t exerciseID = 3000001;

// Sets no score, compliance, power or pressure, so nothing but the time can be compared until a
// test adds more.
TrainingResult result(TrainingLevel level = TrainingLevel::beginner) {
    TrainingResult result;
    result.exercise.id = exerciseID;
    result.exercise.name = "Thirty breaths";
    result.level = level;
    result.totalTime = 130;
    result.date = finished;
    return result;
}

// Its total time of 125 against the result's 130 gives the Time row 2:10, 2:05 and +0:05. The
// optional measurements start empty, and tests fill them through the setters.
std::shared_ptr<TrainingRecord> record(Date date, std::string level = "beginner", std::int64_t id = exerciseID) {
    return std::make_shared<TrainingRecord>(date, id, "Thirty breaths", std::move(level), 125, std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt, 0, DialSetting{});
}

class SessionComparisonStore : public ::testing::Test {
protected:
    void save(const std::shared_ptr<TrainingRecord>& record) {
        context.insert(record);
        context.save();
    }

    // The order matters: the container opens a file inside the folder, and the context is a
    // reference into the container. Members are destroyed in reverse, so the container goes before
    // the folder.
    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
    ModelContext& context = container.mainContext();
};

// Of the six records only two qualify, at -500 and -100, and the newer wins. The one at -50 has
// another level, the one at -10 another exercise, the one at finished is not strictly earlier and
// the one at +5 is later.
TEST_F(SessionComparisonStore, EarlierTrainingIsTheNewestOfTheSameExerciseAndLevelBeforeTheResult) {
    save(record(finished - 500));
    save(record(finished - 100));
    save(record(finished - 50, "intermediate"));
    save(record(finished - 10, "beginner", exerciseID + 1));
    save(record(finished));
    save(record(finished + 5));
    const auto found = context.fetch(SessionComparison::earlierTraining(result()));
    // Stops the test here on a wrong count, since the next line indexes the first element.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->date(), finished - 100);
    // No expert record was saved, and records of other levels do not stand in for one.
    EXPECT_THAT(context.fetch(SessionComparison::earlierTraining(result(TrainingLevel::expert))), IsEmpty());
}

TEST_F(SessionComparisonStore, ModelShowsTheFirstSessionTextThenFollowsEverySave) {
    save(record(finished - 100));
    // Made without a parent, so the unique_ptr is the model's owner. The beginner record saved
    // above does not count for an intermediate result.
    std::unique_ptr<SessionComparisonModel> model(
        SessionComparisonModel::training(context, result(TrainingLevel::intermediate)));
    EXPECT_FALSE(model->hasPrevious());
    EXPECT_EQ(model->emptyText(),
              "This is your first saved intermediate session of this exercise, so there is nothing to compare yet.");
    EXPECT_EQ(model->title(), "Compared with your last intermediate session");

    // Counted from after construction: the one save that follows must give exactly one changed
    // signal.
    int changes = 0;
    QObject::connect(model.get(), &SessionComparisonModel::changed, [&] { ++changes; });
    // Kept in a variable because the removal below needs this same object.
    const auto earlier = record(finished - 60, "intermediate");
    save(earlier);
    EXPECT_TRUE(model->hasPrevious());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model->previousDate(), finished - 60);
    EXPECT_THAT(model->rows(), ElementsAre(Field(&ComparisonRow::label, "Time")));
    EXPECT_EQ(model->table().rows.size(), 1);

    // The removal reaches the model with the save, without a call to refresh.
    context.remove(earlier);
    context.save();
    EXPECT_FALSE(model->hasPrevious());
    EXPECT_THAT(model->rows(), IsEmpty());
    EXPECT_TRUE(model->table().cells.size() == 4);  // the header alone
}

// With scores on both sides the score row takes the first place and no pattern row appears,
// although both compliances are set. Once the earlier score is gone, the pattern row fills that
// place.
TEST(SessionComparison, ScoreRowWinsOverThePatternRow) {
    TrainingResult now = result();
    now.score = 412;
    now.compliance = 0.8;
    auto earlier = record(finished - 1);
    earlier->setScore(400);
    earlier->setCompliance(0.85);
    const auto rows = SessionComparison::trainingRows(now, *earlier);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (ComparisonRow{"Score", "412", "400", {412, 400, true, 0.5}, "+12", true}));
    EXPECT_EQ(rows[1].label, "Time");

    earlier->setScore(std::nullopt);
    const auto fallback = SessionComparison::trainingRows(now, *earlier);
    EXPECT_EQ(fallback[0], (ComparisonRow{"On pattern", "80%", "85%", {0.8, 0.85, true, 0.005}, "-5 points", true}));
    // 85.3% against 85% is 0.3 points, which rounds to zero and keeps the plus sign.
    now.compliance = 0.853;
    EXPECT_EQ(SessionComparison::trainingRows(now, *earlier)[0].change, "+0 points");
}

// Pressures are converted by a factor of about 1.0197: 98.06 becomes 99.996, shown as 100, and 90
// becomes 91.8, shown as 92, so the change is +8.
TEST(SessionComparison, StrongestBreathInNeedsTheEarlierValueAndACompliance) {
    TrainingResult now = result();
    now.maxInhalePressure = 98.06;
    auto earlier = record(finished - 1);
    earlier->setMaxInhalePressure(90);
    EXPECT_EQ(SessionComparison::trainingRows(now, *earlier).size(), 1u);  // on the timer: no compliance

    now.compliance = 0.9;
    auto rows = SessionComparison::trainingRows(now, *earlier);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].label, "Strongest breath-in");
    EXPECT_EQ(rows[0].current, "100 cmH₂O");
    EXPECT_EQ(rows[0].previous, "92 cmH₂O");
    EXPECT_EQ(rows[0].change, "+8");
    // The delta holds the converted value before rounding, not the 100 that is displayed.
    EXPECT_NEAR(rows[0].delta.current, 99.996, 1e-3);
    EXPECT_EQ(rows[0].delta.tolerance, 0.5);

    // With no earlier pressure to set beside the current one, the row is left out rather than
    // shown half empty.
    earlier->setMaxInhalePressure(std::nullopt);
    EXPECT_EQ(SessionComparison::trainingRows(now, *earlier).size(), 1u);
}

TEST(SessionComparison, PowerAndTimeRows) {
    TrainingResult now = result();
    now.averagePower = 1.5;
    auto earlier = record(finished - 1);
    // Shown as 1.75, while the delta keeps 1.754; the difference of -0.254 is shown as -0.25.
    earlier->setAveragePower(1.754);
    const auto rows = SessionComparison::trainingRows(now, *earlier);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (ComparisonRow{"Average power", "1.50", "1.75", {1.5, 1.754, true, 0.005}, "-0.25", true}));
    EXPECT_EQ(rows[1], (ComparisonRow{"Time", "2:10", "2:05", {130, 125, true, 0.5}, "+0:05", false}));

    // Five less than the earlier 125, so the minus sign stands before the minutes.
    now.totalTime = 120;
    EXPECT_EQ(SessionComparison::trainingRows(now, *earlier).back().change, "-0:05");
    // A time that is not a number gives dashes in the shape of a clock time instead of digits.
    now.totalTime = NAN;
    EXPECT_EQ(SessionComparison::trainingRows(now, *earlier).back().current, "–:––");
}

// The stored 100 and 98.06 convert to 101.97 and 99.996, shown as 102 and 100 with a change of +2.
// For breathing out, 150 and 160 convert to 152.96 and 163.16, so the change rounds to -10.
TEST(SessionComparison, LungTestRowsInLitresAndCentimetresOfWater) {
    const LungTestResult now{.vitalCapacity = 4.5, .maxInspiratoryPressure = 100, .maxExpiratoryPressure = 150};
    const LungTestRecord earlier(finished, 4.2, 98.06, 160, 0, 0, 0);
    const auto rows = SessionComparison::lungTestRows(now, earlier);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ComparisonRow{"Lung capacity", "4.50 L", "4.20 L", {4.5, 4.2, true, 0.005}, "+0.30 L", true}));
    EXPECT_EQ(rows[1].current, "102 cmH₂O");
    EXPECT_EQ(rows[1].previous, "100 cmH₂O");
    EXPECT_EQ(rows[1].change, "+2");
    EXPECT_EQ(rows[2].current, "153 cmH₂O");
    EXPECT_EQ(rows[2].change, "-10");
}

// The empty text tells the screen to show nothing at all, unlike training, which explains a first
// session. One model instance then follows both saves: the test at finished is excluded, the one
// at finished - 1 is found.
TEST_F(SessionComparisonStore, LungTestModelShowsNothingWithoutAnEarlierTest) {
    std::unique_ptr<SessionComparisonModel> model(SessionComparisonModel::lungTest(context, {}, finished));
    EXPECT_FALSE(model->hasPrevious());
    EXPECT_EQ(model->emptyText(), "");
    context.insert(std::make_shared<LungTestRecord>(finished, 4, 90, 120, 0, 0, 0));
    context.save();
    EXPECT_FALSE(model->hasPrevious());  // not strictly before
    context.insert(std::make_shared<LungTestRecord>(finished - 1, 4, 90, 120, 0, 0, 0));
    context.save();
    EXPECT_TRUE(model->hasPrevious());
    EXPECT_EQ(model->title(), "Compared with your last test");
}

TEST(SessionComparison, PercentOfANonNumberIsADash) { EXPECT_EQ(SessionComparison::percent(NAN), "–"); }

}  // namespace session_comparison_test
}  // namespace ventaro
