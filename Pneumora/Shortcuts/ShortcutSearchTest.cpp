/*
 * Runs the search on the real phrases and the built-in sport catalog, so a change to a phrase or a
 * sport's name can change what is expected here. The first test compares ids only, the second
 * looks into the hits.
 */
#include "Pneumora/Shortcuts/ShortcutSearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/SportCatalog.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> ids(std::string_view text) {
    std::vector<std::string> ids;
    for (const ShortcutHit& hit : ShortcutSearch::search(text)) ids.push_back(hit.id);
    return ids;
}

TEST(ShortcutSearch, APieceOfAPhraseFindsItsIntentOnce) {
    EXPECT_THAT(ids("Pneumora streak"), ElementsAre("streak"));
    // The blanks at the ends and between the words, and the case, have no effect.
    EXPECT_THAT(ids("  pneumora   STREAK "), ElementsAre("streak"));
    EXPECT_THAT(ids("breath hold record"), ElementsAre("static-best"));
    EXPECT_THAT(ids("train with"), ElementsAre("start-today"));
    // Both sport phrases hold the word, but they share one id.
    EXPECT_THAT(ids("rowing"), ElementsAre("open-sport:rowing"));
    EXPECT_THAT(ids("st"), IsEmpty());  // too short to mean anything
    EXPECT_THAT(ids("chess"), IsEmpty());
}

TEST(ShortcutSearch, TheWholePhraseIsAnExactHitAndComesFirst) {
    const auto hits = ShortcutSearch::search("open rowing in pneumora");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].exact);
    EXPECT_DOUBLE_EQ(hits[0].relevance, 1);
    EXPECT_EQ(hits[0].phrase.text, "Open Rowing in Pneumora");
    EXPECT_EQ(hits[0].phrase.shortTitle, "Open Sport");

    // The app's name is in every phrase: one hit per intent and per sport, the best phrase each.
    const auto all = ShortcutSearch::search("Pneumora");
    // Three intents have one id each, and the sport intent has one per category.
    EXPECT_EQ(all.size(), 3 + SportCatalog::all().size());
    for (const ShortcutHit& hit : all) EXPECT_FALSE(hit.exact) << hit.id;
    const auto streak = std::find_if(all.begin(), all.end(), [](const ShortcutHit& hit) { return hit.id == "streak"; });
    ASSERT_NE(streak, all.end());
    // "Pneumora" covers 8 of 22 characters here and 8 of 26 in "What is my Pneumora streak".
    EXPECT_EQ(streak->phrase.text, "Get my Pneumora streak");  // the shorter phrase covers more
}

}  // namespace
}  // namespace ventaro
