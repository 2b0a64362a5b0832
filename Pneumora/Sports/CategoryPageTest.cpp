/*
 * Checks the page's plain functions with hand-made focuses, so no screen or database is needed.
 * The exercise ids are looked up in the real catalog: those from 3000001 on have to exist there,
 * and 8999999 must not.
 */
#include "Pneumora/Sports/CategoryPage.h"

#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace ventaro {
namespace {

using ::testing::ElementsAre;

// The cases sit on both sides of each limit: 1 and 2, then 3 and 4.
TEST(CategoryPage, ThePickerFollowsTheNumberOfFocuses) {
    const std::vector<std::pair<std::size_t, CategoryPage::Picker>> cases = {
        {0, CategoryPage::Picker::none},      {1, CategoryPage::Picker::none},
        {2, CategoryPage::Picker::segmented}, {3, CategoryPage::Picker::segmented},
        {4, CategoryPage::Picker::menu},      {12, CategoryPage::Picker::menu}};
    for (const auto& [count, picker] : cases) EXPECT_EQ(CategoryPage::picker(count), picker) << count;
}

TEST(CategoryPage, OnlyAClassicFocusHasTheGreenBadge) {
    EXPECT_EQ(CategoryPage::badge(ExerciseOrigin::ventaro), (CategoryPage::Badge{"Classic", "green", 0.18}));
    // Every origin listed here shares one badge, text, color and opacity alike.
    for (const auto origin : {ExerciseOrigin::recreated, ExerciseOrigin::thisApp, ExerciseOrigin::custom})
        EXPECT_EQ(CategoryPage::badge(origin), (CategoryPage::Badge{"Added here", "orange", 0.2}));
}

std::vector<std::string> labels(const std::vector<CategoryPage::DayCard>& cards) {
    std::vector<std::string> labels;
    for (const auto& card : cards) labels.push_back(card.label);
    return labels;
}

TEST(CategoryPage, TheWeekMarksTodayRestDaysAndTodaysDoneSessionsOnly) {
    SportFocus focus;
    const PlanItem breathe{3000001, TrainingLevel::expert, 10};
    const PlanItem unknown{8999999, std::nullopt, std::nullopt};
    // Monday has one exercise, Tuesday is an empty day inside the plan, and Wednesday repeats
    // Monday's exercise beside an unknown one.
    focus.week = {{breathe}, {}, {breathe, unknown}};  // the days after Wednesday are missing

    // Index 2 is Wednesday, and the trained set holds the exercise planned for both Monday and
    // Wednesday.
    const auto cards = CategoryPage::week(focus, 2, {3000001});
    EXPECT_THAT(labels(cards), ElementsAre("Mon", "Tue", "Today", "Thu", "Fri", "Sat", "Sun"));
    ASSERT_EQ(cards[2].entries.size(), 2u);
    EXPECT_TRUE(cards[2].isToday);
    EXPECT_TRUE(cards[2].entries[0].done);
    EXPECT_FALSE(cards[0].entries[0].done);  // the same exercise on Monday is not checked
    EXPECT_EQ(cards[2].entries[0].detail, "10 min · Expert");
    EXPECT_EQ(cards[2].entries[1].name, "?");
    EXPECT_FALSE(cards[2].entries[1].done);
    // Tuesday is empty in the plan, while Thursday and Sunday lie beyond its end; both kinds look
    // the same.
    for (const std::size_t rest : {1u, 3u, 6u}) EXPECT_TRUE(cards[rest].entries.empty()) << rest;

    // Sunday is marked as today although the plan stops on Wednesday.
    EXPECT_THAT(labels(CategoryPage::week(focus, 6, {})), ElementsAre("Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Today"));
    // Without a today no label changes, even with an exercise in the trained set.
    EXPECT_THAT(labels(CategoryPage::week(focus, std::nullopt, {3000001})),
                ElementsAre("Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"));
}

TEST(CategoryPage, SuggestionsGroupByPurposeInThePurposesOrder) {
    SportFocus focus;
    // The input order is recovery, strength, warm-up, strength, so neither the grouping nor the
    // order of purposes can come from the input.
    focus.suggestions = {{3000001, Purpose::recovery, "last"},
                         {3000002, Purpose::strength, "first strength"},
                         {3000004, Purpose::warmUp, "warm"},
                         {8999999, Purpose::strength, "second strength"}};
    // Names are reduced to "?" or "known", so renaming an exercise in the catalog does not break
    // the test.
    std::vector<std::tuple<std::string, std::string, std::string>> rows;
    for (const auto& entry : CategoryPage::suggestions(focus))
        rows.emplace_back(entry.heading, entry.suggestion.reason, entry.name == "?" ? "?" : "known");
    // The second strength row has an empty heading because the first one took it, and the two keep
    // their input order.
    EXPECT_THAT(rows, ElementsAre(std::tuple{"Warm-up", "warm", "known"},
                                  std::tuple{"Strength", "first strength", "known"},
                                  std::tuple{"", "second strength", "?"}, std::tuple{"Recovery", "last", "known"}));
    EXPECT_TRUE(CategoryPage::suggestions(SportFocus{}).empty());
}

}  // namespace
}  // namespace ventaro
