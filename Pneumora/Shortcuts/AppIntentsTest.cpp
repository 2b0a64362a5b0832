/*
 * Runs the intents against the fixture's store and settings at a fixed Wednesday morning in
 * Berlin, then checks the sport search and the shortcut phrases they are offered with. Tests
 * change the pinned sports, add training or apnea records, and perform an intent again to see its
 * answer move. A second context whose history fails to open shows which intents carry on without
 * it.
 */
#include "Pneumora/Shortcuts/AppIntents.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Shortcuts/IntentFixture.h"
#include "Pneumora/Shortcuts/VentaroShortcuts.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/SportCatalog.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/DatabaseError.h"

namespace ventaro {
namespace app_intents_test {

using fixtures::day;
using testing::berlin;
using testing::wallClock;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Date now = fixtures::wednesdayMorning;
const Date startOfToday = wallClock(2024, 3, 6, 0, 0, 1);

// The intents on the fixture's store file, which they open themselves, in Berlin.
class AppIntents : public fixtures::IntentFixture {
protected:
    // Shares the clock, calendar and settings with the working context, so planning still succeeds
    // and only opening the history fails.
    IntentContext broken{clock, berlin, []() -> ModelContainer { throw DatabaseError("disk on fire"); },
                         intents.sharedDefaults};

    // Dates the hold a day before now, so the personal best is seen to come from the whole history
    // and not just from today.
    void hold(double seconds) {
        context.insert(std::make_shared<ApneaRecord>(now - day, seconds, 60));
        context.save();
    }
    // Wednesday's sessions of the pinned freediving (static) and golf (beginner) weeks, in plan order.
    std::vector<PlanItem> wednesday() {
        // A week is indexed from Monday at 0, which makes Wednesday 2. The expected order of
        // sessions follows the order in which the tests pin the sports: freediving first, then
        // golf.
        std::vector<PlanItem> items = SportCatalog::freediving().focuses[0].week[2];
        items.push_back(SportCatalog::category("golf")->focuses[0].week[2][0]);
        return items;
    }
    // The id has to be in the catalog, as the result is dereferenced without a check.
    std::string name(const PlanItem& item) { return ExerciseCatalog::exercise(item.exerciseID)->name; }
};

TEST_F(AppIntents, NothingPlannedOpensTodayAndSaysSo) {
    profile.setPinnedCategories({});
    const IntentResult unpinned = StartTodaySessionIntent::perform(intents);
    EXPECT_EQ(unpinned.link, VentaroLink::today());
    EXPECT_EQ(unpinned.dialog, "Nothing is planned today for your pinned sports.");

    profile.setPinnedCategories({"basketball"});  // Sunday is its rest day
    // Four days on from Wednesday 6 March 2024 is Sunday 10 March. A pinned sport on its rest day
    // leads to the same link as no pinned sport at all.
    clock.advance(4 * day);
    EXPECT_EQ(StartTodaySessionIntent::perform(intents).link, VentaroLink::today());
}

TEST_F(AppIntents, StartTodayHandsOverTheFirstSessionNotTrainedToday) {
    profile.setPinnedCategories({"freediving", "golf"});
    const auto items = wednesday();
    // Stops the test here if the catalog's plan changes, since items[2] is read below.
    ASSERT_EQ(items.size(), 3u);
    // Performs the intent anew at each call, so every step sees the records added so far. The
    // steps build on each other and cannot be reordered.
    const auto expect = [&](const PlanItem& item, const char* category) {
        const IntentResult result = StartTodaySessionIntent::perform(intents);
        EXPECT_EQ(result.link, VentaroLink::start(category, item.exerciseID));
        EXPECT_EQ(result.dialog, "Opening " + name(item) + " for " + SportCatalog::category(category)->name + ".");
    };
    expect(items[0], "freediving");
    train(startOfToday + (-1), 60, items[0].exerciseID);  // a second before today: not done
    expect(items[0], "freediving");
    train(startOfToday, 60, items[0].exerciseID);  // exactly at the start of today: done
    expect(items[1], "freediving");
    train(now, 60, items[1].exerciseID);
    expect(items[2], "golf");
    train(now, 60, items[2].exerciseID);
    expect(items[0], "freediving");  // all done: the first again
}

TEST_F(AppIntents, AnUnreadableHistoryCountsNothingAsDone) {
    profile.setPinnedCategories({"freediving"});
    // This goes into the working store. With a readable history the first session would count as
    // done and be passed over, so getting it below shows that the failure was treated as nothing
    // done.
    train(now, 60, wednesday()[0].exerciseID);
    EXPECT_EQ(StartTodaySessionIntent::perform(broken).link, VentaroLink::start("freediving", wednesday()[0].exerciseID));
    // These two have no fallback: an error must not look like a missing test or a streak of 0.
    EXPECT_THROW(GetStaticPersonalBestIntent::perform(broken), DatabaseError);
    EXPECT_THROW(GetCurrentStreakIntent::perform(broken), DatabaseError);
}

TEST_F(AppIntents, OpenSportHandsOverTheCategoryLinkAndSaysNothing) {
    // The vector is spelled out to pick the search by id, as entities also takes a piece of a
    // name. The id has to be a known one, because front() needs a result.
    const IntentResult result = OpenCategoryIntent{SportCategoryQuery::entities(std::vector<std::string>{"rowing"}).front()}.perform();
    EXPECT_EQ(result.link, VentaroLink::category("rowing"));
    EXPECT_EQ(result.dialog, "");
}

TEST_F(AppIntents, TheStaticBestIsTheLongestFiniteHold) {
    const auto none = GetStaticPersonalBestIntent::perform(intents);
    EXPECT_EQ(none.value, "");
    EXPECT_EQ(none.dialog, "There is no static apnea test yet. Take one in Freediving.");

    hold(80);
    // 95.4 seconds is one minute and 35.4 seconds, shown as 1:35. It is neither the first nor the
    // last hold added, so the order of insertion cannot give the right answer by chance.
    hold(95.4);
    hold(std::numeric_limits<double>::infinity());
    const auto best = GetStaticPersonalBestIntent::perform(intents);
    EXPECT_EQ(best.value, "1:35");
    EXPECT_EQ(best.dialog, "Your static personal best is 1:35.");
}

TEST_F(AppIntents, TheStreakCountsTrainingDaysOnly) {
    const auto zero = GetCurrentStreakIntent::perform(intents);
    EXPECT_EQ(zero.value, 0);
    EXPECT_EQ(zero.dialog, "Your streak is 0 days.");
    // Goes into the same store as the training sessions but as another record type, which the
    // streak's query does not fetch.
    hold(90);  // an apnea test is no training
    EXPECT_EQ(GetCurrentStreakIntent::perform(intents).value, 0);

    train(now - 3600);
    const auto one = GetCurrentStreakIntent::perform(intents);
    EXPECT_EQ(one.value, 1);
    EXPECT_EQ(one.dialog, "Your streak is 1 day.");
    // The day before joins the session above into a run of two, which also brings back the plural
    // after "1 day".
    train(now - day);
    EXPECT_EQ(GetCurrentStreakIntent::perform(intents).dialog, "Your streak is 2 days.");
}

std::vector<std::string> ids(const std::vector<SportCategoryEntity>& entities) {
    std::vector<std::string> ids;
    for (const auto& entity : entities) ids.push_back(entity.id);
    return ids;
}

TEST(SportCategoryQuery, FindsByIdAndByAPieceOfTheName) {
    // The unknown "chess" is dropped without an error, while the order asked for and the repeated
    // "rowing" are kept: four ids give three entities.
    EXPECT_THAT(ids(SportCategoryQuery::entities(std::vector<std::string>{"chess", "rowing", "golf", "rowing"})),
                ElementsAre("rowing", "golf", "rowing"));
    EXPECT_EQ(SportCategoryQuery::entities(std::vector<std::string>{"golf"}).front(),
              (SportCategoryEntity{"golf", "Golf", "figure.golf"}));
    // A plain string searches the names, ignoring case: "ROW" is found in "Rowing".
    EXPECT_THAT(ids(SportCategoryQuery::entities("ROW")), ElementsAre("rowing"));
    EXPECT_THAT(ids(SportCategoryQuery::entities("sports")),
                ElementsAre("combatsports", "endurancesports", "racketsports", "strengthsports"));
    EXPECT_THAT(SportCategoryQuery::entities("icehockey"), IsEmpty());    // the id is not searched
    EXPECT_THAT(SportCategoryQuery::entities("breath-hold"), IsEmpty());  // nor the description
    EXPECT_EQ(SportCategoryQuery::suggestedEntities().size(), SportCatalog::all().size());
    EXPECT_EQ(SportCategoryQuery::suggestedEntities().front().id, SportCatalog::all().front().id);
}

TEST(VentaroShortcuts, FourShortcutsWithTheirPhrasesSpelledOut) {
    std::vector<std::string> table;
    for (const AppShortcut& shortcut : VentaroShortcuts::appShortcuts())
        table.push_back(VentaroShortcuts::spell(shortcut.phrases[0], "Rowing") + " | " +
                        VentaroShortcuts::spell(shortcut.phrases[1], "Rowing") + " | " +
                        std::string(shortcut.shortTitle) + " | " + std::string(shortcut.symbol));
    EXPECT_THAT(table,
                ElementsAre("Start today's Pneumora session | Train with Pneumora | Today's Session | "
                            "figure.mind.and.body",
                            "Open Rowing in Pneumora | Show my Rowing plan in Pneumora | Open Sport | sportscourt",
                            "What is my static personal best in Pneumora | Get my Pneumora breath hold record | "
                            "Static Personal Best | stopwatch",
                            "What is my Pneumora streak | Get my Pneumora streak | Streak | flame"));
    const auto phrases = VentaroShortcuts::phrases();
    // Three shortcuts have two fixed phrases each, which makes 6. Open Sport has two phrases for
    // each sport, so a catalog of 10 sports would give 26 in all.
    EXPECT_EQ(phrases.size(), 6 + 2 * SportCatalog::all().size());
    // Indexes 0 and 1 are the two phrases for starting a session, so 2 is the first one with a
    // sport filled in.
    EXPECT_EQ(phrases[2].text, "Open " + SportCatalog::all().front().name + " in Pneumora");
}

}  // namespace app_intents_test
}  // namespace ventaro
