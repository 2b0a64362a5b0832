/*
 * Checks which item latest() picks when the moment falls on, between or after the items' dates,
 * when dates tie and when the list is empty.
 */
#include "VentaroCore/PreviousSession.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

struct Item {
    std::string name;
    Date date;
    friend bool operator==(const Item&, const Item&) = default;
};

Date dateOf(const Item& item) {
    return item.date;
}

TEST(PreviousSession, LatestStrictlyEarlierItemFirstOnTies) {
    const std::vector<Item> items = {{"a", Date{1}}, {"b", Date{3}}, {"c", Date{3}}, {"d", Date{5}}};
    // "d" is dated exactly at the moment and so is left out; "b" and "c" tie at 3, and "b" comes
    // first.
    EXPECT_EQ(PreviousSession::latest(items, Date{5}, dateOf), items[1]);
    EXPECT_EQ(PreviousSession::latest(items, Date{6}, dateOf), items[3]);
    EXPECT_EQ(PreviousSession::latest(items, Date{1}, dateOf), std::nullopt);
    EXPECT_EQ(PreviousSession::latest(std::vector<Item>{}, Date{1}, dateOf), std::nullopt);
}

TEST(PreviousSession, OrderOfTheListDoesNotMatterExceptOnTies) {
    const std::vector<Item> items = {{"d", Date{5}}, {"c", Date{3}}, {"a", Date{1}}, {"b", Date{3}}};
    // Here "c" stands before "b", so the same tie goes the other way.
    EXPECT_EQ(PreviousSession::latest(items, Date{4}, dateOf)->name, "c");
}

}  // namespace
}  // namespace ventaro
