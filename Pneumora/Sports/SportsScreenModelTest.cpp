/*
 * Runs the Sports tab model against a router and a profile kept in memory, with no view involved.
 * Rows are read through the list's roles as a view would read them, and located by category id so
 * that the tests do not depend on row numbers. Pin tests follow a change from the profile to the
 * list's signal, and request tests follow one from the router to the opened page.
 */
#include "Pneumora/Sports/SportsScreenModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/SportCatalog.h"
#include "VentaroPlatform/InMemoryDefaults.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

class SportsScreen : public ::testing::Test {
protected:
    SportsScreen() {
        model.setRouter(&router);
        model.setProfile(&profile);
    }

    QVariant role(int row, SportsListModel::Role role) {
        return model.categories()->data(model.categories()->index(row), role);
    }
    // Gives -1 for an id that is not listed; reading a role at that row then yields an empty value
    // instead of failing.
    int rowOf(const QString& id) {
        for (int row = 0; row < model.categories()->rowCount(); ++row)
            if (role(row, SportsListModel::idRole).toString() == id) return row;
        return -1;
    }

    // The order matters: the profile is built on the defaults, and the model comes last so that it
    // is destroyed while the router and profile it is connected to still exist.
    InMemoryDefaults defaults;
    ProfileStore profile{defaults};
    AppRouter router;
    SportsScreenModel model;
};

TEST_F(SportsScreen, SportsComeFirstThenWellBeingEachInNameOrder) {
    // Built from the catalog with the two titles written out, so a change in group order or in a
    // group's title shows up as a difference.
    std::vector<std::pair<QString, QString>> expected;  // group, name
    for (const char* group : {"Sports", "Well-being"})
        for (const SportCategory& category : SportCatalog::all())
            if (rawValue(category.group) == group)
                expected.emplace_back(group, QString::fromStdString(category.name));
    std::vector<std::pair<QString, QString>> rows;
    for (int row = 0; row < model.categories()->rowCount(); ++row)
        rows.emplace_back(role(row, SportsListModel::groupRole).toString(),
                          role(row, SportsListModel::nameRole).toString());
    EXPECT_EQ(rows, expected);
    // Equal sizes show that no category falls outside the two groups.
    EXPECT_EQ(rows.size(), SportCatalog::all().size());
    // Freediving stands among the sports in its name order.
    EXPECT_EQ(rows[static_cast<std::size_t>(rowOf("freediving"))], (std::pair<QString, QString>{"Sports", "Freediving"}));
    // The row directly before is checked as well, which pins down the place and not just the
    // group.
    EXPECT_EQ(role(rowOf("freediving") - 1, SportsListModel::nameRole).toString(), "Football");
}

TEST_F(SportsScreen, SubtitlesNameTheFocuses) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"combatsports", "Power · Rounds"},
        {"golf", "Beginner · Intermediate · Expert"},
        {"endurancesports", "Classic program"},  // one focus from a classic program
        {"badminton", " "},                      // one focus added here
    };
    // The id is printed on failure, since the subtitle alone would not tell which row was wrong.
    for (const auto& [id, subtitle] : cases)
        EXPECT_EQ(role(rowOf(id), SportsListModel::subtitleRole).toString(), QString::fromUtf8(subtitle)) << id;
}

TEST_F(SportsScreen, ThePinGoesThroughTheProfileAndRedrawsTheRow) {
    int redraws = 0;
    QObject::connect(model.categories(), &QAbstractItemModel::dataChanged, [&] { ++redraws; });
    const int golf = rowOf("golf");
    EXPECT_EQ(role(golf, SportsListModel::pinLabelRole).toString(), "Pin");
    model.togglePin("golf");
    // Freediving is already pinned in a profile with empty defaults, so golf is appended after it.
    EXPECT_THAT(profile.pinnedCategories(), ElementsAre("freediving", "golf"));
    EXPECT_TRUE(role(golf, SportsListModel::pinnedRole).toBool());
    EXPECT_EQ(role(golf, SportsListModel::pinLabelRole).toString(), "Unpin");
    // One change gives one signal spanning all rows, so the count is per toggle and not per row.
    EXPECT_EQ(redraws, 1);

    // This bypasses the screen model, so the list can only learn of it from the profile's own
    // signal.
    profile.togglePin("freediving");  // from elsewhere, as the Today screen does
    EXPECT_FALSE(role(rowOf("freediving"), SportsListModel::pinnedRole).toBool());
    EXPECT_EQ(redraws, 2);
}

TEST_F(SportsScreen, ACategoryRequestOpensItsPageOnceAndIsCleared) {
    int opened = 0;
    QObject::connect(&model, &SportsScreenModel::openedChanged, [&] { ++opened; });
    // The model is already connected, so the request is served before this call returns.
    router.open("golf");
    EXPECT_EQ(model.opened(), "golf");
    EXPECT_EQ(router.category(), std::nullopt);
    EXPECT_EQ(router.tab(), AppTab::sports);
    EXPECT_EQ(opened, 1);
    model.takeRequest();  // nothing waits
    // An empty request leaves the opened page as it is and signals nothing.
    EXPECT_EQ(opened, 1);

    // Back on the list, the same request opens the page again.
    model.setOpened(QString());
    // The page was closed first because setting the id that is already open signals nothing; after
    // the reset, golf counts as a change again.
    router.open("golf");
    EXPECT_EQ(model.opened(), "golf");

    // An id the catalog lacks still opens a page, which shows it as unknown.
    model.setOpened(QString());
    router.open("chess");
    EXPECT_EQ(model.opened(), "chess");
}

TEST_F(SportsScreen, ARequestMadeBeforeTheScreenIsServedWhenItAppears) {
    AppRouter fresh;
    fresh.open("rowing");
    SportsScreenModel later;
    // The request was made before this connection existed, so its signal was missed and the id
    // waits in the router until it is taken.
    later.setRouter(&fresh);
    EXPECT_EQ(fresh.category(), "rowing");  // not before it appears
    later.takeRequest();
    EXPECT_EQ(later.opened(), "rowing");
    EXPECT_EQ(fresh.category(), std::nullopt);
}

}  // namespace
}  // namespace ventaro
