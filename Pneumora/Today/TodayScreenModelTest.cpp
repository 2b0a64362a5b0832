/*
 * Checks the Today screen model together with the stores, router and database context of a shared
 * fixture. The tests change data through those objects and read the result back from the model's
 * properties, which also proves that the signals between them are connected. A fixed time and the
 * Berlin calendar keep days and streaks the same on every machine. The statistics are also tested
 * directly, without the model.
 */
#include "Pneumora/Today/TodayScreenModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenModelFixture.h"
#include "VentaroCore/Streak.h"

namespace ventaro {
namespace {

using Tile = TodayStatistics::Tile;
using testing::berlin;
using testing::wallClock;
using ::testing::ElementsAre;

using fixtures::day;
const Date now = fixtures::wednesdayMorning;

class TodayScreen : public fixtures::ScreenModelFixture {
protected:
    // The card comes into being only with the last call, since rebuild needs both the profile and
    // the history. The calendar is set first, so the history is read with the Berlin one from the
    // start.
    TodayScreen() {
        model.setCalendar(berlin);
        model.setRouter(&router);
        model.setProfile(&profile);
        model.setHistory(&history);
    }

    // Unpacks the maps in the order the model gives them, so index 0 is the current streak, 1 the
    // longest, 2 the sessions and 3 the time trained.
    std::vector<std::pair<QString, QString>> tiles() {
        std::vector<std::pair<QString, QString>> tiles;
        for (const QVariant& tile : model.statistics())
            tiles.emplace_back(tile.toMap().value("title").toString(), tile.toMap().value("value").toString());
        return tiles;
    }
    QStringList chipIDs() {
        QStringList ids;
        for (const QVariant& chip : model.chips()) ids.append(chip.toMap().value("id").toString());
        return ids;
    }

    // As a member of the derived class, the model is destroyed before the fixture's router and
    // stores that it is connected to.
    TodayScreenModel model;
};

TEST_F(TodayScreen, FreshInstallShowsTheDefaultPinAndEmptyStatistics) {
    ASSERT_NE(model.card(), nullptr);
    EXPECT_EQ(model.card()->state(), "sessions");  // the freediving week trains on Wednesdays
    EXPECT_EQ(chipIDs(), QStringList{"freediving"});
    EXPECT_EQ(model.chips()[0].toMap().value("name").toString(), "Freediving");
    // A history that can be read but holds no sessions gives four zero tiles, not an empty list.
    EXPECT_THAT(tiles(), ElementsAre(std::pair<QString, QString>{"Current streak", "0 days"},
                                     std::pair<QString, QString>{"Longest streak", "0 days"},
                                     std::pair<QString, QString>{"Sessions", "0"},
                                     std::pair<QString, QString>{"Time trained", "0m"}));
    EXPECT_FALSE(model.hasLungTest());
}

TEST_F(TodayScreen, StatisticsFollowEverySaveOnTheFixedCalendar) {
    train(now - day, 1800);
    // Nothing has been trained today yet, but a streak that reached yesterday still counts.
    EXPECT_EQ(tiles()[0].second, "1 days");
    EXPECT_EQ(tiles()[2].second, "1");
    train(now - 60, 2100);
    EXPECT_EQ(tiles()[0].second, "2 days");
    EXPECT_EQ(tiles()[1].second, "2 days");
    EXPECT_EQ(tiles()[2].second, "2");
    // 1800 s and 2100 s add up to 3900 s, which is 65 minutes.
    EXPECT_EQ(tiles()[3].second, "1h 5m");
    // A session five days back touches neither of the two trained days, so it raises the session
    // count and leaves the streak at 2.
    train(now - 5 * day, 30);
    EXPECT_EQ(tiles()[0].second, "2 days");
    EXPECT_EQ(tiles()[2].second, "3");
}

// Loads the statistics from two columns and compares them with the same figures worked out from
// whole records, so the shorter read cannot drift from the full one.
TEST_F(TodayScreen, StatisticsReadFromTwoColumnsMatchThoseOfTheFullRecords) {
    const auto at = [](unsigned month, unsigned date, int hour, int minute) {
        return wallClock(2024, month, date, hour, minute, 1);
    };
    // A run across the leap day, a gap, then sessions on the edges of yesterday and the day before.
    for (unsigned date : {27u, 28u, 29u}) train(at(2, date, 7, 30), 600.1);
    train(at(3, 1, 12, 0), 45);
    train(at(3, 4, 0, 0), 61);
    train(at(3, 4, 12, 0), 59.25);
    train(at(3, 5, 23, 59) + 59, 1234.5);
    train(at(3, 6, 8, 0), 1e-3);
    // An unsaved change of a held session counts, as in every other read of this context.
    context.fetch(FetchDescriptor<TrainingRecord>().where(&TrainingRecord::Values::date, Comparison::equal,
                                                         at(3, 1, 12, 0)))
        .front()
        ->setDate(at(3, 3, 18, 0));

    std::vector<Date> dates;
    double timeTrained = 0;
    // The same newest-first order as in TodayStatistics::load. Adding doubles in another order
    // could change the last digits, and the exact comparison of the times below would then fail.
    const auto records = context.fetch(
        FetchDescriptor<TrainingRecord>().sortBy(&TrainingRecord::Values::date, SortOrder::reverse));
    for (const auto& record : records) {
        dates.push_back(record->date());
        timeTrained += record->totalTime();
    }
    const TodayStatistics statistics = TodayStatistics::load(context, now, berlin);
    EXPECT_EQ(statistics.currentStreak, Streak::current(dates, now, berlin));
    EXPECT_EQ(statistics.longestStreak, Streak::longest(dates, berlin));
    EXPECT_EQ(statistics.sessions, static_cast<std::int64_t>(records.size()));
    EXPECT_EQ(statistics.timeTrained, timeTrained);
    // Moving the session of 1 March to 3 March closes the gap before 4 March, so 3 to 6 March make
    // four days. The run across the leap day shrinks to the three days from 27 to 29 February. Had
    // the unsaved change been missed, the current streak would be 3.
    EXPECT_EQ(statistics.currentStreak, 4);
    EXPECT_EQ(statistics.longestStreak, 4);
    EXPECT_EQ(statistics.sessions, 8);
}

TEST(TodayStatistics, DurationInHoursAndMinutes) {
    EXPECT_EQ(TodayStatistics::duration(3900), "1h 5m");
    EXPECT_EQ(TodayStatistics::duration(7200), "2h");
    // 2699 s is one second short of 45 minutes, which shows that minutes are cut off and not
    // rounded.
    EXPECT_EQ(TodayStatistics::duration(2699), "44m");
    EXPECT_EQ(TodayStatistics::duration(0), "0m");
    EXPECT_EQ(TodayStatistics::duration(NAN), "–");
}

TEST_F(TodayScreen, PinsDecideTheChipsAndTheCard) {
    profile.setPinnedCategories({"no-such-sport", "running", "freediving"});
    // The unknown sport gets no chip, and the other two keep their pin order.
    EXPECT_EQ(chipIDs(), (QStringList{"running", "freediving"}));
    model.unpin(QStringLiteral("running"));
    model.unpin(QStringLiteral("freediving"));
    // Unpinning removes just the ids named; the unknown one, which has no chip, is still in the
    // store.
    EXPECT_EQ(profile.pinnedCategories(), std::vector<std::string>{"no-such-sport"});
    profile.setPinnedCategories({});
    EXPECT_TRUE(model.chips().isEmpty());
    // The model does not remake the card when pins change, so this also shows that the card
    // follows the profile store itself.
    EXPECT_EQ(model.card()->state(), "noPins");
    EXPECT_EQ(model.card()->message(), "Pin a sport on the Sports tab to see its sessions for today here.");

    model.openCategory(QStringLiteral("running"));
    EXPECT_EQ(router.category(), "running");
    EXPECT_EQ(router.tab(), AppTab::sports);
}

TEST_F(TodayScreen, StartingAPlannedSessionPresentsItsExerciseWithTheItem) {
    // Goes the whole way from the card through the callback given in rebuild to the model's start
    // and on to the router.
    model.card()->start(1);
    ASSERT_TRUE(router.training());
    EXPECT_EQ(router.training()->exercise.id, 3100002);
    EXPECT_EQ(router.training()->item, (PlanItem{.exerciseID = 3100002, .minutes = 5}));

    // Cleared first, so that the check after the next call can tell whether an id outside the
    // catalog set a new request.
    router.setTraining(std::nullopt);
    model.start(PlanItem{.exerciseID = 8'999'999});
    EXPECT_FALSE(router.training());

    model.startTraining();
    EXPECT_EQ(router.tab(), AppTab::training);
    // The general button only switches the tab and must not present an exercise.
    EXPECT_FALSE(router.training());
}

// Two tests are stored so that the newer must win: 4.256 shows as "4.26 L", where the older one
// would give 3.1. No refresh is called by hand; the save alone has to reach the model.
TEST_F(TodayScreen, LatestLungTestAgainstTheExpectedValues) {
    context.insert(std::make_shared<LungTestRecord>(now - 10 * day, 3.1, 80, 100, 0, 0, 0));
    context.insert(std::make_shared<LungTestRecord>(now - 2 * day, 4.256, 100, 150, 0, 0, 0));
    context.save();
    ASSERT_TRUE(model.hasLungTest());
    EXPECT_EQ(model.lungTest()->rows()[0].toMap().value("measured").toString(), "4.26 L");
    EXPECT_EQ(model.lungTest()->rows()[0].toMap().value("expected").toString(), "3.58 L");
    EXPECT_TRUE(model.lungTestDate().contains("2024")) << model.lungTestDate().toStdString();

    profile.setProfile({UserProfile::Sex::female, std::nullopt, 165});
    // The grid is asked for again because the profile change replaced it; a pointer kept from
    // before would refer to the old one.
    EXPECT_EQ(model.lungTest()->rows()[0].toMap().value("expected").toString(), "2.93 L");
}

}  // namespace
}  // namespace ventaro
