/*
 * Drives the freediving hub's model without a window: the fixture supplies the services, a test
 * puts records into the history and saves, and then reads what the model shows. The model takes
 * new records in on the save, so each check comes after add() has returned. Records are inserted
 * oldest first while the history rows run newest first, so a row number counts back from the last
 * hold added.
 */
#include "Pneumora/Tests/FreedivingModel.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenServicesTestSupport.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/FreedivingTables.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;

class FreedivingModelTest : public ScreenServicesFixture {
protected:
    // The services belong to the base fixture and so exist before the model is given them; the
    // model, a member of this class, is also destroyed before they are.
    FreedivingModelTest() { model.setServices(&services); }

    // Tests a day apart, oldest first.
    void add(std::initializer_list<double> holds) {
        // The day moves on with each record and keeps its value between calls, so a second add()
        // continues after the first and its records are the newer ones.
        for (double hold : holds) {
            auto record = std::make_shared<ApneaRecord>(day, hold, 120);
            day = day + 86'400.0;
            context().insert(record);
        }
        context().save();
    }
    // Every role is read as text, which turns the flag of isBestRole into "true" or "false" and
    // lets one helper serve both roles.
    std::vector<QString> rows(int role) const {
        std::vector<QString> texts;
        for (int row = 0; row < model.history()->rowCount(); ++row)
            texts.push_back(model.history()->data(model.history()->index(row), role).toString());
        return texts;
    }
    QString summary(int table) const { return model.tables().at(table).toMap().value("summary").toString(); }

    Date day = Date::fromUnix(1780000000);
    FreedivingModel model;
};

TEST_F(FreedivingModelTest, WithoutTestsNoBestNoChartNoHistoryAndFixedTables) {
    EXPECT_EQ(model.bestText(), "–");
    EXPECT_EQ(model.bestDate(), "");
    EXPECT_FALSE(model.showsChart());
    EXPECT_TRUE(model.showsTablesNote());
    EXPECT_EQ(model.historyTitle(), "");
    ASSERT_EQ(model.tables().size(), 2);
    EXPECT_EQ(model.tables()[0].toMap().value("name").toString(), "CO₂ Table");
    EXPECT_EQ(model.tables()[1].toMap().value("name").toString(), "O₂ Table");
    EXPECT_EQ(summary(0), "Holds 0:30 0:30 0:30 0:30 0:30 0:30 0:30 0:30\n"
                          "Rests 1:30 1:20 1:10 1:00 0:50 0:40 0:30 0:20");
}

TEST_F(FreedivingModelTest, OneTestShowsItsBestWithoutAChart) {
    add({95});
    EXPECT_EQ(model.bestText(), "1:35");
    EXPECT_FALSE(model.bestDate().isEmpty());
    EXPECT_FALSE(model.showsChart());
    EXPECT_EQ(model.historyTitle(), "Apnea test history (1)");
    add({80});
    EXPECT_TRUE(model.showsChart());  // the history follows the saves
    EXPECT_THAT(rows(ApneaHistoryList::durationRole), ElementsAre("1:20", "1:35"));
}

TEST_F(FreedivingModelTest, TheOldestOfEqualBestsIsTheBest) {
    add({50, 70, 70});
    // The three records have the indices 0, 1 and 2, and the best is index 1, the first 70. Of
    // three rows it is row 3 - 1 - 1 = 1, the middle one in either direction, with the later 70
    // above it.
    EXPECT_THAT(rows(ApneaHistoryList::isBestRole), ElementsAre("false", "true", "false"));
    model.openDetail(1);
    ASSERT_NE(model.detail(), nullptr);
    EXPECT_EQ(model.detail()->summary()[1].toMap().value("value").toString(), "1:10 · personal best");
    model.openDetail(0);
    EXPECT_EQ(model.detail()->summary()[1].toMap().value("value").toString(), "1:10");
}

// The hold of 29.9 s lies just under the limit and 30 s exactly on it, so rounding the hold before
// the comparison would fail the first case.
struct ThresholdCase {
    double best;
    bool personalised;
};

class FreedivingThreshold : public FreedivingModelTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(FreedivingThreshold, TablesArePersonalisedFromThirtySeconds) {
    add({GetParam().best});
    EXPECT_EQ(model.showsTablesNote(), !GetParam().personalised);
    EXPECT_EQ(model.personalBest().has_value(), GetParam().personalised);
    // Only a personalised table's note starts with "Built from"; a missing note counts as not
    // personalised too, since it reads as an empty text.
    const bool noted = !model.tables()[0].toMap().value("originNote").toString().startsWith("Built from");
    EXPECT_EQ(noted, !GetParam().personalised);
}

INSTANTIATE_TEST_SUITE_P(Bests, FreedivingThreshold,
                         ::testing::Values(ThresholdCase{29.9, false}, ThresholdCase{30, true},
                                           ThresholdCase{150, true}));

TEST_F(FreedivingModelTest, TheSummariesFollowThePickedLevelAndTheProfileOnAppearance) {
    add({100});
    for (TrainingLevel level : {TrainingLevel::beginner, TrainingLevel::intermediate, TrainingLevel::expert}) {
        model.setLevelIndex(static_cast<int>(level));
        // The expected hold comes from the same best of 100 s and the same level as the model's
        // table, so the test holds no copy of the table rules.
        const std::string hold = FreedivingTables::format(double(*FreedivingTables::co2Hold(100, level)));
        EXPECT_TRUE(summary(0).startsWith(QString::fromStdString("Holds " + hold + " " + hold)))
            << summary(0).toStdString();
    }
    profile.setLevel(TrainingLevel::intermediate);
    model.appear();
    EXPECT_EQ(model.levelIndex(), 1);
    EXPECT_EQ(profile.level(), TrainingLevel::intermediate);  // the picker writes nothing back
}

TEST(FreedivingHoldSummary, CutsMillisecondsAndCountsMissingSegmentsAsZero) {
    using V = Exercise::Ventilation;
    const auto segment = [](V kind, std::int64_t ms) {
        Exercise::Segment s;
        s.ventilation = kind;
        s.durationMs = PerLevel<std::int64_t>(ms, ms, ms);
        return s;
    };
    Exercise e;
    // Free breathing counts as the rest and a hold as the hold. The 45999 ms are cut to 0:45, not
    // rounded to 0:46, and the third pattern has only normal breathing before its hold, so its
    // rest is 0:00.
    e.patterns = {{.repeat = 1, .segments = {segment(V::free, 90000), segment(V::hold, 30000)}},
                  {.repeat = 1, .segments = {segment(V::free, 80000), segment(V::hold, 45999)}},
                  {.repeat = 1, .segments = {segment(V::normal, 5000), segment(V::hold, 20000)}}};
    EXPECT_EQ(FreedivingModel::holdSummary(e, TrainingLevel::beginner), "Holds 0:30 0:45 0:20\nRests 1:30 1:20 0:00");
    EXPECT_EQ(FreedivingModel::holdSummary(Exercise{}, TrainingLevel::beginner), "Holds\nRests");
}

TEST_F(FreedivingModelTest, StartHandsThePersonalisedTableAtThePickedLevelToTheRouter) {
    add({120});
    model.setLevelIndex(2);
    model.startTable(1);
    ASSERT_TRUE(router.training().has_value());
    const TrainingStart& start = *router.training();
    EXPECT_EQ(start.exercise.key, "o2Table");
    EXPECT_EQ(start.exercise, FreedivingTables::personalized(ExerciseCatalog::o2Table(), 120));
    ASSERT_TRUE(start.item.has_value());
    EXPECT_EQ(start.item->exerciseID, start.exercise.id);
    EXPECT_EQ(start.item->level, TrainingLevel::expert);
    EXPECT_EQ(start.item->minutes, std::nullopt);
}

TEST_F(FreedivingModelTest, DeletingARowDeletesTheRecordShownThere) {
    add({50, 60, 70});
    model.deleteRow(0);  // the newest
    EXPECT_THAT(rows(ApneaHistoryList::durationRole), ElementsAre("1:00", "0:50"));
    model.deleteRow(5);  // no such row
    EXPECT_EQ(model.history()->rowCount(), 2);
}

TEST_F(FreedivingModelTest, AbsurdHoldsFromAFileShowADashAndAreNeverTheBest) {
    // A NaN compares false with every number and comes first here, so a plain search for the
    // maximum starting from it would never move on. The best is 1e300 in row 1, although its time
    // is shown as a dash; -5 still gets a point in the chart.
    add({std::nan(""), -5, 1e300, 40});
    EXPECT_THAT(rows(ApneaHistoryList::durationRole), ElementsAre("0:40", "–", "–", "–"));
    EXPECT_THAT(rows(ApneaHistoryList::isBestRole), ElementsAre("false", "true", "false", "false"));
    EXPECT_EQ(model.bestText(), "–");  // the huge one is the longest
    EXPECT_TRUE(model.showsChart());
    EXPECT_EQ(model.holdPoints().size(), 3);  // the NaN has no place
}

TEST_F(FreedivingModelTest, AStartedTestIsShownUntilItCloses) {
    add({45});
    model.startTest();
    ASSERT_NE(model.test(), nullptr);
    EXPECT_EQ(model.test()->best(), 45);
    model.test()->close();
    EXPECT_EQ(model.test(), nullptr);
}

}  // namespace
}  // namespace ventaro
