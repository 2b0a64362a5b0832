/*
 * Checks the tab names and the router's state, above all which calls signal and in what order.
 * RouterSignals listens to a router and appends one word for each signal, so a test makes its
 * calls and then compares the whole list. The list is not cleared in between: later expectations
 * within a test include the earlier signals.
 */
#include "Pneumora/App/AppRouter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// The router's change signals, in the order they came.
class RouterSignals {
public:
    explicit RouterSignals(AppRouter& router) {
        QObject::connect(&router, &AppRouter::tabChanged, &context_, [this] { seen.push_back("tab"); });
        QObject::connect(&router, &AppRouter::trainingChanged, &context_, [this] { seen.push_back("training"); });
        QObject::connect(&router, &AppRouter::categoryChanged, &context_, [this] { seen.push_back("category"); });
    }
    std::vector<std::string> seen;

private:
    // The receiver of the three connections, which Qt drops when it is destroyed. Declared after
    // seen, it goes first, so no lambda can append to a list that is gone.
    QObject context_;
};

TEST(AppTab, ListsTheTabsInBarOrderAndReadsOnlyExactRawValues) {
    EXPECT_THAT(allCases<AppTab>(),
                ElementsAre(AppTab::today, AppTab::training, AppTab::sports, AppTab::history, AppTab::more));
    for (const AppTab tab : allCases<AppTab>()) EXPECT_EQ(fromRaw<AppTab>(rawValue(tab)), tab);
    // Nothing is trimmed or folded to lower case: a near miss gives no tab, just like an unknown
    // word.
    for (const char* text : {"Today", "SPORTS", " more", "more ", "", "settings"})
        EXPECT_EQ(fromRaw<AppTab>(text), std::nullopt) << text;
}

TEST(AppRouter, StartsOnTodayWithoutRequests) {
    const AppRouter router;
    EXPECT_EQ(router.tab(), AppTab::today);
    EXPECT_EQ(router.training(), std::nullopt);
    EXPECT_EQ(router.category(), std::nullopt);
    EXPECT_EQ(router.tabName(), "today");
    EXPECT_FALSE(router.hasTraining());
}

TEST(AppRouter, TabAndCategoryNotifyOnlyOnARealChange) {
    AppRouter router;
    RouterSignals changes(router);

    // Both calls repeat what a new router already holds.
    router.setTab(AppTab::today);
    router.setCategory(std::nullopt);
    EXPECT_TRUE(changes.seen.empty());

    // Seven calls give four signals: one for history, then one each for golf, Golf and the cleared
    // category. Golf counts as a change because the comparison is by exact text.
    router.setTab(AppTab::history);
    router.setTab(AppTab::history);
    router.setCategory("golf");
    router.setCategory("golf");
    router.setCategory("Golf");
    router.setCategory(std::nullopt);
    router.setCategory(std::nullopt);
    EXPECT_THAT(changes.seen, ElementsAre("tab", "category", "category", "category"));
}

TEST(AppRouter, EveryTrainingAssignmentNotifiesAndEachRequestIsItsOwn) {
    AppRouter router;
    RouterSignals changes(router);
    const Exercise exercise{.id = 2000001, .name = "Circle"};
    const auto first = TrainingStart::make(exercise, PlanItem{exercise.id, TrainingLevel::expert, 5});
    const auto second = TrainingStart::make(exercise, PlanItem{exercise.id, TrainingLevel::expert, 5});
    // Two starts made from equal input still differ in their id, which is what tells one request
    // from the next.
    EXPECT_NE(first.id, second.id);
    EXPECT_FALSE(first.id.isNull());

    // Four assignments give four signals, even the first, which clears an empty request, and the
    // third, which repeats the second.
    router.setTraining(std::nullopt);
    router.setTraining(first);
    router.setTraining(first);
    EXPECT_TRUE(router.hasTraining());
    router.setTraining(std::nullopt);
    EXPECT_THAT(changes.seen, ElementsAre("training", "training", "training", "training"));
    EXPECT_FALSE(router.hasTraining());
}

TEST(AppRouter, OpeningACategoryRequestsItThenSelectsSports) {
    AppRouter router;
    RouterSignals changes(router);

    router.open("golf");
    EXPECT_EQ(router.category(), "golf");
    EXPECT_EQ(router.tab(), AppTab::sports);
    EXPECT_THAT(changes.seen, ElementsAre("category", "tab"));

    // Already on Sports: the request still changes, the tab does not.
    router.open("tennis");
    EXPECT_THAT(changes.seen, ElementsAre("category", "tab", "category"));
    // The category is still held from the call before, so asking again is no change. Clearing it
    // in between would make the same category signal again.
    router.open("tennis");
    EXPECT_EQ(changes.seen.size(), 3u);
}

TEST(AppRouter, TabNamesAreTheRawValuesAndUnknownNamesChangeNothing) {
    AppRouter router;
    RouterSignals changes(router);
    router.setTabName("more");
    EXPECT_EQ(router.tab(), AppTab::more);
    router.setTabName("More");
    router.setTabName("elsewhere");
    EXPECT_EQ(router.tabName(), "more");
    EXPECT_THAT(changes.seen, ElementsAre("tab"));
}

TEST(AppRouter, TabPlacesFollowTheBarAndPlacesOutsideItChangeNothing) {
    AppRouter router;
    RouterSignals changes(router);
    // The bar has places 0 to 4, so -1 and 5 are the nearest ones outside. Only the first call
    // here and the later setTab() change the tab, hence two signals.
    router.setTabIndex(2);
    EXPECT_EQ(router.tab(), AppTab::sports);
    router.setTabIndex(2);
    router.setTabIndex(-1);
    router.setTabIndex(5);
    EXPECT_EQ(router.tabIndex(), 2);
    router.setTab(AppTab::more);
    EXPECT_EQ(router.tabIndex(), 4);
    EXPECT_THAT(changes.seen, ElementsAre("tab", "tab"));
}

TEST(AppRouter, TheTrainingFlowShowsTheExerciseNameUntilItIsDismissed) {
    AppRouter router;
    // Without a training the name is a null QString, which compares equal to the empty text.
    EXPECT_EQ(router.trainingName(), "");
    router.setTraining(TrainingStart::make(Exercise{.id = 2000001, .name = "Circle"}, std::nullopt));
    EXPECT_EQ(router.trainingName(), "Circle");
    router.dismissTraining();
    EXPECT_FALSE(router.hasTraining());
    EXPECT_EQ(router.trainingName(), "");
}

}  // namespace
}  // namespace ventaro
