/*
 * Checks the entry against plans and histories on chosen days in the Berlin calendar. Records make
 * a round trip through a real store file, so the database read is tested along with the joining of
 * plan and history. The days are looked up by the number of sessions planned on them instead of
 * being fixed dates. Further tests cover the row's detail text, the reload moment and the
 * placeholder without a store.
 */
#include "VentaroWidgets/TodayProvider.h"

#include <gtest/gtest.h>

#include "VentaroCore/CalendarTestSupport.h"
#include "VentaroCore/TodayPlan.h"
#include "VentaroShared/VentaroLink.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroWidgets/WidgetTestSupport.h"

namespace ventaro {
namespace {

using ventaro::testing::berlin;

const std::vector<std::string> freediving = {"freediving"};

// Training records in a store file, read back as the widget reads them: read-only, dates and
// exercises only.
class TodayProviderTest : public ::testing::Test {
protected:
    // Writes the records to a new store and returns what sessionDates() reads back. The counter
    // gives each call its own file, so a test can compare several histories without one leaking
    // into the next.
    std::vector<TodayProvider::SessionDate> stored(const std::vector<std::pair<Date, std::int64_t>>& records) {
        const auto file = folder.path() / ("history" + std::to_string(++stores) + ".store");
        {
            // The inner scope destroys the writer before the same file is opened again for
            // reading.
            ModelContainer writer = test::openStore(file);
            HistoryArchive archive;
            for (const auto& [date, exercise] : records) archive.training.push_back(test::trainingEntry(date, exercise));
            test::fillStore(writer, archive);
        }
        ModelContainer reader = test::openStore(file, true);
        return TodayProvider::sessionDates(reader.mainContext());
    }

    test::TemporaryFolder folder;
    int stores = 0;
};

TEST_F(TodayProviderTest, NothingPinnedIsNoSessionsAndNoPins) {
    const test::PinnedProfile profile({});
    // The day has two sessions for freediving, so the empty list below comes from the missing pin
    // and not from a rest day.
    const Date noon = test::dayWithSessions(freediving, 2, berlin);
    const TodayEntry entry = TodayProvider::entry(noon, profile.store(), stored({}), berlin);
    EXPECT_TRUE(entry.sessions.empty());
    EXPECT_FALSE(entry.hasPinned);
    EXPECT_EQ(entry.streak, 0);
    EXPECT_EQ(entry.next(), std::nullopt);
}

TEST_F(TodayProviderTest, ARestDayHasPinsButNoSessions) {
    const std::vector<std::string> pinned = {test::categoryWithARestDay()};
    const test::PinnedProfile profile(pinned);
    // A day with no planned sessions for a category that is pinned: together with the test above,
    // this shows that hasPinned alone separates the two empty entries.
    const Date restDay = test::dayWithSessions(pinned, 0, berlin);
    const TodayEntry entry = TodayProvider::entry(restDay, profile.store(), stored({}), berlin);
    EXPECT_TRUE(entry.sessions.empty());
    EXPECT_TRUE(entry.hasPinned);
}

TEST_F(TodayProviderTest, TodaysRecordsMarkTheirExercisesDoneAndEveryRowLinksItsSession) {
    const test::PinnedProfile profile(freediving);
    const Date noon = test::dayWithSessions(freediving, 2, berlin);
    // The plan is worked out separately to learn which exercises the entry should list, and in
    // what order.
    const auto plan = TodayPlan::sessions(freediving, {}, noon, berlin);
    const std::int64_t first = plan[0].item.exerciseID;
    const std::int64_t second = plan[1].item.exerciseID;
    // With one exercise in both places a single record would mark both rows done, and the checks
    // below could not tell them apart.
    ASSERT_NE(first, second);

    // Today's record of the first exercise, one of the second yesterday: only the first is done,
    // both days count for the streak.
    const auto some = stored({{noon - 3600, first}, {noon - 86400, second}});
    const TodayEntry entry = TodayProvider::entry(noon, profile.store(), some, berlin);
    // Stops the test here if the count is wrong, as the lines below index both rows.
    ASSERT_EQ(entry.sessions.size(), 2u);
    EXPECT_EQ(entry.streak, 2);
    EXPECT_EQ(entry.sessions[0].id, 0);
    EXPECT_EQ(entry.sessions[1].id, 1);
    EXPECT_TRUE(entry.sessions[0].done);
    EXPECT_FALSE(entry.sessions[1].done);
    EXPECT_EQ(entry.doneCount(), 1u);
    EXPECT_EQ(entry.next()->id, 1);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(entry.sessions[i].symbol, "water.waves");
        // The link is parsed back and compared as a value, so the test does not depend on how it
        // is spelled.
        const auto link = VentaroLink::parse(entry.sessions[i].link);
        ASSERT_TRUE(link) << entry.sessions[i].link;
        EXPECT_EQ(*link, VentaroLink::start("freediving", plan[i].item.exerciseID));
    }

    // Both done today: next is the first again.
    const auto all = stored({{noon - 60, first}, {noon - 120, second}});
    const TodayEntry allDone = TodayProvider::entry(noon, profile.store(), all, berlin);
    EXPECT_EQ(allDone.doneCount(), 2u);
    EXPECT_EQ(allDone.next()->id, 0);
    // Two records on the same day add one day to the streak, not two.
    EXPECT_EQ(allDone.streak, 1);
}

TEST_F(TodayProviderTest, ARecordJustAfterMidnightCountsForTheNewDay) {
    const test::PinnedProfile profile(freediving);
    const Date noon = test::dayWithSessions(freediving, 2, berlin);
    const std::int64_t first = TodayPlan::sessions(freediving, {}, noon, berlin)[0].item.exerciseID;
    // A day before noon falls on the previous date, so the start of the day after it is the
    // midnight that opens the tested day.
    const Date midnight = *berlin.startOfNextDay(noon - 86400);
    // One second on either side of that midnight decides whether the record counts as today's.
    EXPECT_TRUE(TodayProvider::entry(noon, profile.store(), stored({{midnight + 1, first}}), berlin).sessions[0].done);
    EXPECT_FALSE(TodayProvider::entry(noon, profile.store(), stored({{midnight - 1, first}}), berlin).sessions[0].done);
}

// Minutes and level are each left out in turn, to show that the separators appear only between
// parts that are there.
TEST(TodayProvider, ASessionsDetailNamesCategoryMinutesAndLevelAndAnUnknownExerciseIsASession) {
    SportCategory category;
    category.id = "freediving";
    category.name = "Freediving";
    category.symbol = "water.waves";
    const auto detail = [&](std::optional<std::int64_t> minutes, std::optional<TrainingLevel> level) {
        return TodayProvider::session(0, {category, PlanItem{1, level, minutes}}, {}).detail;
    };
    EXPECT_EQ(detail(10, TrainingLevel::beginner), "Freediving · 10 min · Beginner");
    EXPECT_EQ(detail(10, std::nullopt), "Freediving · 10 min");
    EXPECT_EQ(detail(std::nullopt, TrainingLevel::expert), "Freediving · Expert");
    EXPECT_EQ(detail(std::nullopt, std::nullopt), "Freediving");
    // No catalogue exercise has this number, so the general name is used.
    EXPECT_EQ(TodayProvider::session(3, {category, PlanItem{424242}}, {}).name, "Session");
}

TEST(TodayProvider, TheNextEntryIsDueAfterTheNextLocalMidnight) {
    using ventaro::testing::wallClock;
    // Starts a minute before midnight, so the expected moment is close by and on the next date.
    EXPECT_EQ(TodayProvider::reloadMoment(wallClock(2024, 7, 3, 23, 59, 2), berlin), wallClock(2024, 7, 4, 0, 0, 2));
    // The calendar cannot place a date this far off, which leads to the fallback of an hour.
    const Date past = Date{1e300};
    EXPECT_EQ(TodayProvider::reloadMoment(past, berlin), past + 3600);
}

TEST(TodayEntry, ThePlaceholderIsTheSampleDay) {
    const TodayEntry& sample = TodayEntry::placeholder();
    EXPECT_EQ(sample.streak, 4);
    EXPECT_TRUE(sample.hasPinned);
    ASSERT_EQ(sample.sessions.size(), 2u);
    EXPECT_EQ(sample.sessions[0].name, "CO₂ Table");
    EXPECT_EQ(sample.sessions[0].detail, "Freediving · 10 min");
    // The first sample session is done, so next() passes over it to the second.
    EXPECT_EQ(sample.next()->name, "Resonance");
    EXPECT_EQ(sample.sessions[1].link, "pneumora://today");
    // Compares addresses: a second call must return the same object and not an equal copy.
    EXPECT_EQ(&TodayEntry::placeholder(), &sample);
}

}  // namespace
}  // namespace ventaro
