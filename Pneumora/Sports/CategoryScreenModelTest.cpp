/*
 * Drives one program page model through the fixture's router, profile and history, then reads the
 * outcome from whichever side should have changed: the page's own getters, the router's training
 * request or the profile's stored choices. The fixture constructor connects the collaborators
 * before any category is set, and each test then names its category, so the page is first filled
 * with everything in place. The clock and the Berlin calendar together decide which card counts as
 * today.
 */
#include "Pneumora/Sports/CategoryScreenModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenModelFixture.h"
#include "VentaroCore/SportCatalog.h"

namespace ventaro {
namespace categoryScreenModelTest {

using testing::berlin;
using testing::wallClock;
using ::testing::ElementsAre;

using fixtures::day;
// Has to match the moment the fixture's clock starts at, because the Sunday test advances the
// clock by a difference measured from it.
const Date now = fixtures::wednesdayMorning;

class CategoryScreen : public fixtures::ScreenModelFixture {
protected:
    // The fixed calendar keeps weekdays and day boundaries independent of the time zone of the
    // machine running the tests.
    CategoryScreen() {
        model.setCalendar(berlin);
        model.setRouter(&router);
        model.setProfile(&profile);
        model.setHistory(&history);
    }

    // Each day's entries as "name" or "✓name".
    std::vector<std::vector<std::string>> marks() {
        // The outer place is the day, Monday 0, so place 2 is Wednesday. A day without entries
        // still adds an empty list, which keeps the places in step with the focus's own week.
        std::vector<std::vector<std::string>> days;
        for (const auto& card : model.week()->days()) {
            days.emplace_back();
            for (const auto& entry : card.entries) days.back().push_back((entry.done ? "✓" : "") + entry.name);
        }
        return days;
    }

    CategoryScreenModel model;
};

TEST_F(CategoryScreen, AnUnknownIdShowsOnlyTheEmptyState) {
    model.setCategoryID("chess");
    EXPECT_FALSE(model.known());
    EXPECT_EQ(model.name(), "");  // no navigation title
    EXPECT_EQ(model.picker(), "none");
    EXPECT_FALSE(model.showsFreedivingLink());
    EXPECT_EQ(model.week()->rowCount(), 0);
    EXPECT_EQ(model.suggestions()->rowCount(), 0);
    // Place 0 is the lowest valid place, yet an unknown category has no entry there, so both calls
    // must return without making a request.
    model.startPlanned(0, 0);
    model.startSuggestion(0);
    EXPECT_FALSE(router.hasTraining());
    // Looking at an unknown category must not write a focus choice to storage.
    EXPECT_FALSE(defaults.value("ventaro.focusByCategory"));
}

TEST_F(CategoryScreen, ThePickerBadgeAndLinkFollowTheCategory) {
    struct Case {
        const char* id;
        const char* picker;
        const char* badge;
        bool link;
    };
    // Endurance sports has a single focus and so no picker, combat sports has two and golf three
    // and both get segments, while freediving gets the menu and is the one case here with the
    // link.
    for (const Case& c : {Case{"endurancesports", "none", "Classic", false},
                          Case{"combatsports", "segmented", "Added here", false},
                          Case{"golf", "segmented", "Classic", false},
                          Case{"freediving", "menu", "Added here", true}}) {
        SCOPED_TRACE(c.id);
        model.setCategoryID(c.id);
        const SportCategory category = *SportCatalog::category(c.id);
        EXPECT_EQ(model.name(), QString::fromStdString(category.name));
        EXPECT_EQ(model.picker(), c.picker);
        EXPECT_EQ(model.focusNames().size(), static_cast<qsizetype>(category.focuses.size()));
        // No focus is chosen in this test, so each category shows its first, and the summary below
        // must come from that same focus.
        EXPECT_EQ(model.focusIndex(), 0);
        EXPECT_EQ(model.badge(), c.badge);
        EXPECT_EQ(model.showsFreedivingLink(), c.link);
        EXPECT_EQ(model.summary(), QString::fromStdString(category.focuses.front().summary));
    }
}

TEST_F(CategoryScreen, ChoosingAFocusStoresItAndShowsItsWeek) {
    model.setCategoryID("golf");
    int changes = 0;
    // Connected after the category is set, so the count covers only what choosing a focus causes.
    QObject::connect(&model, &CategoryScreenModel::changed, [&] { ++changes; });
    model.chooseFocus(2);
    // The picker works with places but the profile stores the focus's id: place 2 of golf is kept
    // as "expert".
    EXPECT_EQ(profile.focusByCategory().at("golf"), "expert");
    EXPECT_EQ(model.focusIndex(), 2);
    EXPECT_EQ(model.week()->days()[0].entries[0].item, SportCatalog::category("golf")->focuses[2].week[0][0]);
    EXPECT_GT(changes, 0);
    // Golf's places run from 0 to 2, so 7 must leave the stored choice untouched.
    model.chooseFocus(7);  // no such place
    EXPECT_EQ(profile.focusByCategory().at("golf"), "expert");

    // A stored focus the category no longer has shows the first, and stays stored.
    profile.setFocusByCategory({{"golf", "retired"}});
    EXPECT_EQ(model.focusIndex(), 0);
    // The fallback is for display only. Writing the first focus back would overwrite the stored
    // choice just by showing the page.
    EXPECT_EQ(profile.focusByCategory().at("golf"), "retired");
}

TEST_F(CategoryScreen, OnlyTodaysCardChecksWhatWasTrainedToday) {
    model.setCategoryID("freediving");  // the static week
    const SportFocus focus = *SportCatalog::category("freediving")->focus("static");
    ASSERT_EQ(model.todayIndex(), 2);
    EXPECT_EQ(model.week()->days()[2].label, "Today");
    // Sessions are matched to plan entries by exercise id, so the test trains exactly what
    // Wednesday's first entry asks for.
    const std::int64_t wednesday = focus.week[2][0].exerciseID;
    train(now - day, 60, wednesday);  // yesterday counts for nothing
    for (const auto& card : marks())
        for (const auto& entry : card) EXPECT_FALSE(entry.starts_with("✓")) << entry;

    // One hour before now is still the same Berlin day. Nothing is set on the model in between, so
    // the check mark can only appear if the page follows the history's changes.
    train(now - 3600, 60, wednesday);  // the save alone refreshes the page
    const auto days = marks();
    // An entry is checked only when both parts hold: it stands on Wednesday and it has the trained
    // exercise. The same exercise planned on another day must stay unchecked.
    for (std::size_t d = 0; d < days.size(); ++d)
        for (std::size_t e = 0; e < days[d].size(); ++e)
            EXPECT_EQ(days[d][e].starts_with("✓"), d == 2 && focus.week[d][e].exerciseID == wednesday) << d << e;
}

TEST_F(CategoryScreen, SundayIsTheLastCard) {
    // Moves the clock to the evening of 10 March 2024 before the category is set, so the page is
    // built with Sunday as today. Weeks start on Monday, which puts Sunday at place 6 rather than
    // 0.
    clock.advance(wallClock(2024, 3, 10, 21, 0, 1) - now);  // Sunday evening
    model.setCategoryID("basketball");
    EXPECT_EQ(model.todayIndex(), 6);
    EXPECT_EQ(model.week()->data(model.week()->index(6), WeekStripModel::labelRole).toString(), "Today");
    // Basketball rests on Sunday, so one card has to carry the "Today" label and the rest flag
    // together.
    EXPECT_TRUE(model.week()->data(model.week()->index(6), WeekStripModel::restRole).toBool());
    EXPECT_EQ(model.week()->data(model.week()->index(0), WeekStripModel::labelRole).toString(), "Mon");
}

TEST_F(CategoryScreen, PlannedItemsStartWithTheirPlanAndSuggestionsWithout) {
    model.setCategoryID("golf");
    // Day 4 is Friday, which is not today: a planned session can be started from any card, not
    // just the current one.
    const PlanItem planned = SportCatalog::category("golf")->focuses[0].week[4][0];
    model.startPlanned(4, 0);
    ASSERT_TRUE(router.hasTraining());
    EXPECT_EQ(router.training()->item, planned);
    EXPECT_EQ(router.training()->exercise.id, planned.exerciseID);
    // Kept to show that the second start makes a request of its own instead of altering the first.
    const QUuid first = router.training()->id;

    const auto& suggestions = model.suggestions()->entries();
    ASSERT_FALSE(suggestions.empty());
    model.startSuggestion(0);
    EXPECT_EQ(router.training()->item, std::nullopt);
    EXPECT_EQ(router.training()->exercise.id, suggestions[0].suggestion.exerciseID);
    EXPECT_NE(router.training()->id, first);
}

TEST_F(CategoryScreen, ThePinButtonAppendsAndRemoves) {
    profile.setPinnedCategories({"freediving", "golf"});
    model.setCategoryID("running");
    EXPECT_EQ(model.pinLabel(), "Pin");
    model.togglePin();
    EXPECT_THAT(profile.pinnedCategories(), ElementsAre("freediving", "golf", "running"));
    EXPECT_EQ(model.pinLabel(), "Unpin");
    model.togglePin();
    EXPECT_THAT(profile.pinnedCategories(), ElementsAre("freediving", "golf"));

    model.setCategoryID("freediving");
    // Unpinning leaves only golf, and pinning again appends, so freediving moves from the front to
    // the back. Toggling twice therefore restores membership but not order.
    model.togglePin();
    model.togglePin();
    EXPECT_THAT(profile.pinnedCategories(), ElementsAre("golf", "freediving"));
}

}  // namespace categoryScreenModelTest
}  // namespace ventaro
