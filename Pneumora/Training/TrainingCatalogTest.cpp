/*
 * Checks how built-in exercises are split by origin, searched, labelled and badged, and how
 * starting one from the training screen reaches the router. The grouping test builds its own small
 * catalog, so that ids and order are known; the search test runs on the real catalog and derives
 * its queries from that catalog's last entry. The last test drives the screen's model with a live
 * router, where a start shows up as a new training request.
 */
#include "Pneumora/Training/TrainingCatalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Training/TrainingScreenModel.h"
#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fields not given here keep their defaults. An empty origin is a case of its own: such an
// exercise is expected among the classic ones.
Exercise exercise(std::int64_t id, std::optional<ExerciseOrigin> origin, std::string name,
                  Exercise::Display display = Exercise::Display::graph) {
    Exercise e;
    e.id = id;
    e.name = std::move(name);
    e.origin = origin;
    e.display = display;
    return e;
}

// The titles are views taken over as they are, so they stay valid only as long as the text behind
// them, not the groups.
std::vector<std::string_view> titles(const std::vector<TrainingCatalog::Group>& groups) {
    std::vector<std::string_view> titles;
    for (const auto& group : groups) titles.push_back(group.title);
    return titles;
}

// The origins are interleaved on purpose. Ids 2 (no origin) and 4 form the first group, 3 the
// second, 1 and 5 the third: the order of groups is fixed, although id 1 comes first in the
// catalog, while inside a group the catalog's order holds.
TEST(TrainingCatalog, GroupsByOriginInCatalogOrder) {
    const std::vector<Exercise> catalog = {
        exercise(1, ExerciseOrigin::thisApp, "Resonance"), exercise(2, std::nullopt, "Circle"),
        exercise(3, ExerciseOrigin::recreated, "Ignite"), exercise(4, ExerciseOrigin::ventaro, "Square"),
        exercise(5, ExerciseOrigin::thisApp, "Thirty breaths")};
    const auto groups = TrainingCatalog::groups(catalog, "");
    EXPECT_THAT(titles(groups), ElementsAre("Classic exercises", "Exclusive", "Science-backed"));
    // Fatal on a mismatch, because the next lines index into this group.
    ASSERT_EQ(groups[0].exercises.size(), 2u);
    EXPECT_EQ(groups[0].exercises[0].id, 2);
    EXPECT_EQ(groups[0].exercises[1].id, 4);
    EXPECT_EQ(groups[0].footer, "The original training programs.");
    EXPECT_EQ(groups[1].footer, "Rebuilt from their descriptions and voice cues. Timings are estimates.");
    EXPECT_EQ(groups[2].exercises[1].id, 5);
    EXPECT_EQ(groups[2].footer, "Based on published training methods and studies.");
    EXPECT_FALSE(TrainingCatalog::showsOriginBadge(catalog[1]));
    EXPECT_FALSE(TrainingCatalog::showsOriginBadge(catalog[3]));
    EXPECT_TRUE(TrainingCatalog::showsOriginBadge(catalog[2]));
    // Matches "Square" alone, in lower case. The two groups left without a match must be dropped
    // rather than returned empty.
    EXPECT_THAT(TrainingCatalog::groups(catalog, "square"), ::testing::SizeIs(1));
}

TEST(TrainingCatalog, SearchIgnoresCaseAndBlanksAndNamesAMiss) {
    const auto& all = ExerciseCatalog::all();
    const std::string name = all.back().name;
    // The exact name, the name with blanks around it and no text must each find the last exercise
    // and give no message.
    for (const std::string& query : {name, " " + name + "  ", std::string()}) {
        bool found = false;
        for (const auto& group : TrainingCatalog::groups(all, query))
            for (const auto& e : group.exercises) found = found || e.id == all.back().id;
        EXPECT_TRUE(found) << query;
        EXPECT_EQ(TrainingCatalog::noMatchText(all, query), "") << query;
    }
    std::string upper = name;
    // The cast matters: passing a negative char to std::toupper is undefined.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(TrainingCatalog::noMatchText(all, upper), "");

    // Blanks only: not empty, and matches everything.
    std::size_t everything = 0;
    // An exercise that is lost, or put into two groups, would change this sum.
    for (const auto& group : TrainingCatalog::groups(all, "   ")) everything += group.exercises.size();
    EXPECT_EQ(everything, all.size());
    EXPECT_EQ(TrainingCatalog::noMatchText(all, "   "), "");

    // A miss gives no groups, and the message quotes the search text.
    EXPECT_THAT(TrainingCatalog::groups(all, "zzqx"), IsEmpty());
    EXPECT_EQ(TrainingCatalog::noMatchText(all, "zzqx"), "No built-in exercise matches “zzqx”.");
}

TEST(TrainingCatalog, KindLabelsAndBadges) {
    using D = Exercise::Display;
    EXPECT_EQ(TrainingCatalog::kindLabel(D::spirometer), "Strength");
    EXPECT_EQ(TrainingCatalog::kindLabel(D::bar), "Strength");
    EXPECT_EQ(TrainingCatalog::kindLabel(D::circularRepetition), "Strength");
    EXPECT_EQ(TrainingCatalog::kindLabel(D::graph), "Breathing pattern");
    EXPECT_EQ(TrainingCatalog::kindLabel(D::followTheLine), "Breathing pattern");
    EXPECT_EQ(TrainingCatalog::kindLabel(D::circle), "Relaxation");
    using B = TrainingCatalog::Badge;
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(TrainingCatalog::originBadge(ExerciseOrigin::ventaro), (B{"Classic", "green", 0.18}));
    EXPECT_EQ(TrainingCatalog::originBadge(ExerciseOrigin::recreated), (B{"Exclusive", "orange", 0.2}));
    EXPECT_EQ(TrainingCatalog::originBadge(ExerciseOrigin::thisApp).text, "Science-backed");
    EXPECT_EQ(TrainingCatalog::originBadge(ExerciseOrigin::custom).text, "Your exercise");
    EXPECT_EQ(TrainingCatalog::availabilityBadge(VentaroApps::both).text, "Legacy + new app");
    EXPECT_EQ(TrainingCatalog::availabilityBadge(VentaroApps::legacyOnly).text, "Legacy only");
    EXPECT_EQ(TrainingCatalog::availabilityBadge(VentaroApps::newOnly), (B{"New app only", "purple", 0.18}));
}

// Starting the same exercise twice must still count as two requests, since the flow is built per
// request; the id is what tells them apart.
TEST(TrainingScreenModel, TappingARowPresentsItWithANewRequestEachTime) {
    AppRouter router;
    TrainingScreenModel model;
    model.setRouter(&router);
    EXPECT_THAT(model.unavailable(), IsEmpty());
    const Exercise& first = ExerciseCatalog::all().front();
    model.start(first.id);
    ASSERT_TRUE(router.training());
    // Copied, because the second start replaces the request it is read from.
    const QUuid id = router.training()->id;
    EXPECT_EQ(router.training()->exercise, first);
    // A start from the list belongs to no plan item.
    EXPECT_EQ(router.training()->item, std::nullopt);
    model.start(first.id);
    EXPECT_NE(router.training()->id, id);

    model.setQuery(QStringLiteral("zzqx"));
    EXPECT_TRUE(model.groups().isEmpty());
    EXPECT_EQ(model.noMatchText(), QStringLiteral("No built-in exercise matches “zzqx”."));
}

}  // namespace
}  // namespace ventaro
