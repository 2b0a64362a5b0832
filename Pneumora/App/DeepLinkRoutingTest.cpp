/*
 * Runs a DeepLinkRouting against a real AppRouter and PendingLink, with lambdas as its link
 * targets. Links come in through openURL, open or the pending slot, and the tests read the outcome
 * from the router's state and from counters fed by its change signals. The fixture is built anew
 * for each test, so no link or count carries over.
 */
#include "Pneumora/App/DeepLinkRouting.h"

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

using ::testing::ElementsAre;

constexpr std::int64_t circle = 2000001;
constexpr std::int64_t square = 2000004;
// The exercise lookup in targets() has no entry for this id, so a start link that names it ends at
// the empty result.
constexpr std::int64_t ownExercise = 9000000;

class DeepLinkRoutingTest : public ::testing::Test {
protected:
    DeepLinkRoutingTest() {
        QObject::connect(&router, &AppRouter::tabChanged, [this] { ++tabChanges; });
        QObject::connect(&router, &AppRouter::trainingChanged, [this] { ++trainingChanges; });
        QObject::connect(&router, &AppRouter::categoryChanged, [this] { ++categoryChanges; });
    }

    // Runs while the fixture's members are still being initialised. The lambdas only capture this
    // and read plans when a link is routed, so a test sees the map as it is at that moment.
    LinkTargets targets() {
        return {
            .exercise = [](std::int64_t id) -> std::optional<Exercise> {
                if (id == circle) return Exercise{.id = circle, .name = "Circle"};
                if (id == square) return Exercise{.id = square, .name = "Square"};
                return std::nullopt;
            },
            .isCategory = [](const std::string& id) { return id == "golf" || id == "freediving"; },
            .todaysItems =
                [this](const std::string& category) {
                    plansAsked.push_back(category);
                    const auto found = plans.find(category);
                    return found == plans.end() ? std::vector<PlanItem>{} : found->second;
                },
        };
    }

    // Circle stands twice and behind Square: a match by position would give Square, and a search
    // from the end would give beginner 5 instead of expert 10.
    std::map<std::string, std::vector<PlanItem>> plans{
        {"golf", {PlanItem{square, std::nullopt, 3}, PlanItem{circle, TrainingLevel::expert, 10},
                  PlanItem{circle, TrainingLevel::beginner, 5}}},
    };
    std::vector<std::string> plansAsked;
    AppRouter router;
    PendingLink pending;
    // Keeps references to router and pending, so it must stay declared after both: it is then
    // built last of the three and destroyed first.
    DeepLinkRouting routing{router, targets(), pending};
    int tabChanges = 0;
    int trainingChanges = 0;
    int categoryChanges = 0;
};

TEST_F(DeepLinkRoutingTest, AStartLinkCarriesTheFirstMatchingPlannedItem) {
    routing.openURL("pneumora://start?category=golf&exercise=2000001");
    ASSERT_TRUE(router.training());
    EXPECT_EQ(router.training()->exercise.id, circle);
    EXPECT_EQ(router.training()->item, (PlanItem{circle, TrainingLevel::expert, 10}));
    EXPECT_THAT(plansAsked, ElementsAre("golf"));
    EXPECT_EQ(router.tab(), AppTab::today);  // the flow is presented over the current tab
}

TEST_F(DeepLinkRoutingTest, AStartLinkOutsideTodaysPlanHasNoItem) {
    // The category has no entry in plans, so the list comes back empty. The training is still
    // requested, only without an item.
    routing.open(VentaroLink::start("freediving", circle));
    ASSERT_TRUE(router.training());
    EXPECT_EQ(router.training()->exercise.id, circle);
    EXPECT_EQ(router.training()->item, std::nullopt);
}

TEST_F(DeepLinkRoutingTest, LinksThatCannotBeHonouredAreDropped) {
    const struct {
        const char* what;
        VentaroLink link;
    } dropped[] = {
        {"an exercise the catalog does not know", VentaroLink::start("golf", 42)},
        {"the user's own exercise", VentaroLink::start("golf", ownExercise)},
        {"an unknown category", VentaroLink::category("chess")},
        {"a category differing in case", VentaroLink::category("Golf")},
        {"the session link", VentaroLink::session()},
        {"the today link on the today tab", VentaroLink::today()},
    };
    // The rows share one router, so anything a link leaves behind also fails the rows after it.
    for (const auto& c : dropped) {
        routing.open(c.link);
        EXPECT_EQ(router.training(), std::nullopt) << c.what;
        EXPECT_EQ(router.category(), std::nullopt) << c.what;
        EXPECT_EQ(router.tab(), AppTab::today) << c.what;
    }
    // A capital letter in the action or a stray character after the number makes the whole text no
    // link; 2000001x must not be read as 2000001.
    routing.openURL("pneumora://Start?category=golf&exercise=2000001");
    routing.openURL("pneumora://start?category=golf&exercise=2000001x");
    // The counters only grow, so a sum of zero means that no signal came at all, not even for a
    // change that was undone again.
    EXPECT_EQ(tabChanges + trainingChanges + categoryChanges, 0);
}

TEST_F(DeepLinkRoutingTest, AStartLinkNeverReplacesAPendingTraining) {
    routing.open(VentaroLink::start("golf", square));
    const QUuid first = router.training()->id;
    // Circle is a known exercise with a planned item, so only the training already in the router
    // can stop this link.
    routing.open(VentaroLink::start("golf", circle));
    EXPECT_EQ(router.training()->id, first);
    EXPECT_EQ(router.training()->exercise.id, square);
    EXPECT_EQ(trainingChanges, 1);

    // Not kept for later either: closing the flow leaves nothing behind.
    router.setTraining(std::nullopt);
    EXPECT_EQ(router.training(), std::nullopt);
}

TEST_F(DeepLinkRoutingTest, CategoryAndTodayLinksMoveTheRouter) {
    router.setTab(AppTab::sports);
    routing.openURL("pneumora://category?id=golf");
    EXPECT_EQ(router.category(), "golf");
    EXPECT_EQ(router.tab(), AppTab::sports);
    routing.open(VentaroLink::today());
    EXPECT_EQ(router.tab(), AppTab::today);
    EXPECT_EQ(tabChanges, 2);  // to Sports by hand, then to Today
    EXPECT_EQ(categoryChanges, 1);
}

TEST_F(DeepLinkRoutingTest, PendingLinksWaitForTheWindowAndAreRoutedOnce) {
    pending.setLink(VentaroLink::category("golf"));
    EXPECT_EQ(router.category(), std::nullopt);

    routing.appear();
    EXPECT_EQ(router.category(), "golf");
    EXPECT_EQ(pending.link(), std::nullopt);

    router.setCategory(std::nullopt);
    // After appear() the slot's signal routes the link within this call. Routing empties the slot,
    // which signals again, and that nested call finds nothing to open.
    pending.setLink(VentaroLink::category("freediving"));
    EXPECT_EQ(router.category(), "freediving");
    EXPECT_EQ(pending.link(), std::nullopt);
}

TEST_F(DeepLinkRoutingTest, TheSameLinkSetTwiceWhilePendingIsRoutedOnce) {
    int notifications = 0;
    QObject::connect(&pending, &PendingLink::linkChanged, [&] { ++notifications; });
    pending.setLink(VentaroLink::start("golf", circle));
    pending.setLink(VentaroLink::start("golf", circle));
    // Setting an equal link is no change, so the second call stays silent. Emptying the slot in
    // appear() then brings the count from 1 to 2.
    EXPECT_EQ(notifications, 1);
    routing.appear();
    EXPECT_EQ(trainingChanges, 1);
    EXPECT_EQ(notifications, 2);  // emptying the slot
}

TEST(PendingLink, TheSharedSlotIsOneObject) { EXPECT_EQ(&PendingLink::shared(), &PendingLink::shared()); }

}  // namespace
}  // namespace ventaro
