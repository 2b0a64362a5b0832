/*
 * Checks the texts, icons, colours, sizes and links that a TodayWidgetModel derives from one
 * TodayEntry, without drawing anything. One helper builds a session, the other puts an entry and a
 * family into a fresh model, and the tests compare the model's getters with expected values. The
 * entries differ in the number of sessions, how many are done, the streak and whether anything is
 * pinned, as these decide which text or link is chosen.
 */
#include "VentaroWidgets/TodayWidgetModel.h"

#include <memory>

#include <gtest/gtest.h>

#include "VentaroWidgets/WidgetColors.h"

namespace ventaro {
namespace {

// The id shows up in the link as 3000000 + id, so id 1 gives exercise=3000001, and a test can tell
// from a link which session the model chose.
WidgetSession session(std::int64_t id, std::string name, bool done) {
    return {id, std::move(name), "Freediving · 10 min", "water.waves", done,
            "pneumora://start?category=freediving&exercise=" + std::to_string(3000000 + id)};
}

// Handed out by pointer because a QObject can be neither copied nor moved.
std::unique_ptr<TodayWidgetModel> model(TodayEntry entry, const char* family = "small") {
    auto result = std::make_unique<TodayWidgetModel>();
    result->setEntry(std::move(entry));
    result->setFamily(QString::fromLatin1(family));
    return result;
}

TEST(TodayWidgetModel, WithoutSessionsItSaysWhyInEachLayout) {
    // With no session to name, the inline text falls back to the streak and the link to the today
    // page.
    const auto nothingPinned = model({.date = {}, .streak = 3, .sessions = {}, .hasPinned = false});
    EXPECT_FALSE(nothingPinned->hasNext());
    EXPECT_EQ(nothingPinned->emptyText(), "Pin a sport in Sports to see its sessions here.");
    EXPECT_EQ(nothingPinned->rectangularTitle(), "No pinned sports");
    EXPECT_EQ(nothingPinned->inlineText(), "3-day streak");
    EXPECT_EQ(nothingPinned->nextLink(), "pneumora://today");

    // The session list is empty here too; hasPinned alone switches the texts from nothing pinned
    // to a rest day.
    const auto restDay = model({.date = {}, .streak = 0, .sessions = {}, .hasPinned = true});
    EXPECT_EQ(restDay->emptyText(), "A rest day for your pinned sports.");
    EXPECT_EQ(restDay->rectangularTitle(), "Rest day");
    EXPECT_EQ(restDay->streakText(), "0-day streak");
}

TEST(TodayWidgetModel, TheNextSessionLeadsAndTheProgressCountsWithTwoOrMore) {
    // The first session is done, so the next one is the first still open, id 1, and its link ends
    // in 3000001.
    const auto two = model({.date = {}, .streak = 4, .sessions = {session(0, "CO₂ Table", true), session(1, "Resonance", false)}, .hasPinned = true});
    EXPECT_EQ(two->nextName(), "Resonance");
    EXPECT_EQ(two->smallCaption(), "1 of 2 done");
    EXPECT_EQ(two->progressText(), "1 of 2 done");
    EXPECT_EQ(two->rectangularTitle(), "Resonance");
    EXPECT_EQ(two->inlineText(), "4 · Resonance");
    EXPECT_EQ(two->nextLink(), "pneumora://start?category=freediving&exercise=3000001");

    // A count says little about a single session, so the progress text is empty and the caption
    // shows the session's detail.
    const auto one = model({.date = {}, .streak = 4, .sessions = {session(0, "Resonance", false)}, .hasPinned = true});
    EXPECT_EQ(one->smallCaption(), "Freediving · 10 min");
    EXPECT_EQ(one->progressText(), "");

    // All done: the first session again, with the check mark; the inline text falls back.
    const auto allDone = model({.date = {}, .streak = 4, .sessions = {session(0, "CO₂ Table", true), session(1, "Resonance", true)}, .hasPinned = true});
    EXPECT_EQ(allDone->nextName(), "CO₂ Table");
    EXPECT_EQ(allDone->nextIconColor(), WidgetColors::color(QStringLiteral("green")));
    EXPECT_EQ(allDone->rectangularTitle(), "All done today");
    EXPECT_EQ(allDone->inlineText(), "4-day streak");
    EXPECT_EQ(allDone->nextLink(), "pneumora://start?category=freediving&exercise=3000000");
}

TEST(TodayWidgetModel, TheMediumLayoutListsThreeRowsAndCountsTheRest) {
    TodayEntry entry{.date = {}, .streak = 1, .sessions = {}, .hasPinned = true};
    // Only session 0 is done, so row 0 offers it again and row 1 offers play. Four sessions less
    // three rows leave "1 more".
    for (int i = 0; i < 4; ++i) entry.sessions.push_back(session(i, "Session " + std::to_string(i), i == 0));
    const auto four = model(entry, "medium");
    ASSERT_EQ(four->rows().size(), 3);
    EXPECT_EQ(four->moreText(), "1 more");
    const QVariantMap done = four->rows()[0].toMap();
    EXPECT_EQ(done.value(QStringLiteral("trailingIcon")).toString(), QString(QChar(0xe042)));  // again
    EXPECT_EQ(done.value(QStringLiteral("link")).toString(), "pneumora://start?category=freediving&exercise=3000000");
    EXPECT_EQ(four->rows()[1].toMap().value(QStringLiteral("trailingIcon")).toString(), QString(QChar(0xe037)));  // play

    // Three sessions just fill the rows, the boundary at which the text disappears. The entry is
    // still whole here because the helper took a copy.
    entry.sessions.pop_back();
    EXPECT_EQ(model(entry, "medium")->moreText(), "");
}

TEST(TodayWidgetModel, TheStreakIsOrangeFromOneDayAndAnUnknownFamilyIsSmall) {
    // Streaks of 0 and 1 are the two sides of the colour's limit.
    EXPECT_EQ(model({.date = {}, .streak = 0, .sessions = {}, .hasPinned = false})->streakColor(), WidgetColors::color(QStringLiteral("secondary")));
    EXPECT_EQ(model({.date = {}, .streak = 1, .sessions = {}, .hasPinned = false})->streakColor(), WidgetColors::color(QStringLiteral("orange")));
    EXPECT_EQ(model({.date = {}, .streak = 0, .sessions = {}, .hasPinned = false}, "extraLarge")->layout(), "small");
    EXPECT_EQ(model({.date = {}, .streak = 0, .sessions = {}, .hasPinned = false}, "circular")->layout(), "circular");
    EXPECT_EQ(model({.date = {}, .streak = 0, .sessions = {}, .hasPinned = false}, "medium")->size(), QSize(364, 170));
}

}  // namespace
}  // namespace ventaro
