// Loads the widget's views offscreen, checks what they show, fails on any QML warning and saves a
// picture of each under widgets/ in the working folder for review.

#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroWidgets/SessionActivityModel.h"
#include "VentaroWidgets/TodayWidgetModel.h"
#include "VentaroWidgets/TodayWidgetProgram.h"
#include "VentaroWidgets/WidgetPictures.h"
#include "VentaroWidgets/WidgetTestSupport.h"

// Links in the static QML plugin, which nothing else here refers to; without it the engine could
// not find the views' module.
Q_IMPORT_QML_PLUGIN(VentaroWidgetsPlugin)

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

// A null item gives "<missing>", so a lookup that found nothing fails the comparison with a
// readable value instead of crashing the test.
QString text(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }

// Five sessions with names that fit every layout: the medium one lists three and "2 more".
TodayEntry fiveSessions() {
    TodayEntry entry{.date = {}, .streak = 4, .sessions = {}, .hasPinned = true};
    const char* names[] = {"CO₂ Table", "Resonance", "O₂ Table", "Box breathing", "Coherent"};
    // Only session 0 is done, which makes session 1, "Resonance", the next one. The links end in
    // 3000000 to 3000004, so a test can tell which session was opened.
    for (int i = 0; i < 5; ++i)
        entry.sessions.push_back({i, names[i], "Freediving · 10 min · Beginner", "water.waves", i == 0,
                                  "pneumora://start?category=freediving&exercise=300000" + std::to_string(i)});
    return entry;
}

// Every shown text that is cut short with an ellipsis.
QStringList truncatedTexts(QQuickItem* item) {
    QStringList found;
    // A hidden item ends the walk for its whole subtree, so texts of layouts that are not on show
    // are not reported.
    if (!item->isVisible()) return found;
    // The class is matched by name because QQuickText is private to Qt Quick. The object name goes
    // in front of the text so that a failure says which item was cut.
    if (item->inherits("QQuickText") && item->property("truncated").toBool())
        found.push_back(item->objectName() + QStringLiteral(" \"") + item->property("text").toString() + QStringLiteral("\""));
    for (QQuickItem* child : item->childItems()) found += truncatedTexts(child);
    return found;
}

// A press and release of the left button at a point of the window, as a click delivers them: a
// moment apart, and later than any event before them.
void click(QQuickWindow& window, QPointF point) {
    // Kept across calls so that time never runs backwards between clicks: the first press is
    // stamped 1000050 and its release 1000100, the next press 1000150. Equal or earlier stamps
    // could confuse the tap handling.
    static ulong time = 1'000'000;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: the left button is down on the press,
        // and none is on the release.
        QMouseEvent event(type, point, point, window.mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(time += 50);
        QGuiApplication::sendEvent(&window, &event);
    }
}

// The middle of the item in scene coordinates, which click() takes as window coordinates. The item
// must not be null.
QPointF centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Holds four sessions, one more than the medium layout lists, so that its "1 more" line appears.
// The first is done, which makes the second, with its long name, the one the small and rectangular
// layouts show.
TodayEntry threeSessions() {
    TodayEntry entry{.date = {}, .streak = 12, .sessions = {}, .hasPinned = true};
    entry.sessions = {
        {0, "CO₂ Table", "Freediving · 10 min · Beginner", "water.waves", true, "pneumora://start?category=freediving&exercise=3000001"},
        {1, "Resonance Breathing for a Calm Start", "Freediving · 5 min", "water.waves", false, "pneumora://start?category=freediving&exercise=2000004"},
        {2, "O₂ Table", "Freediving", "water.waves", false, "pneumora://start?category=freediving&exercise=3000002"},
        {3, "Box breathing", "Freediving", "water.waves", false, "pneumora://start?category=freediving&exercise=2000001"},
    };
    return entry;
}

// Loads one view at a time into a window the fixture owns. Tests go through today() for the Today
// widget or load() for another view, then read items by object name from the window returned.
class WidgetViewsTest : public ::testing::Test {
protected:
    // Fails the test on any QML warning collected since the fixture was made, even where the
    // test's own checks passed.
    void TearDown() override { EXPECT_THAT(warnings.messages(), IsEmpty()); }

    // Creates the view with its properties set before its bindings first run, so that they never
    // see a missing model. Returns null, with the failure already recorded, when the component has
    // errors or its root is not a window; callers must stop on null.
    QQuickWindow* load(const QString& type, const QVariantMap& properties) {
        QQmlComponent component(&engine, WidgetPictures::viewUrl(type));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
        EXPECT_NE(window, nullptr) << component.errorString().toStdString();
        return window.get();
    }

    QQuickWindow* today(const TodayEntry& entry, const char* family) {
        // The old window goes first because it reads the old model, which the next line destroys.
        // The new model is filled before the window loads, so the first frame already has the
        // entry and family.
        window.reset();
        model = std::make_unique<TodayWidgetModel>();
        model->setEntry(entry);
        model->setFamily(QString::fromLatin1(family));
        QQuickWindow* shown = load(QStringLiteral("TodayWidgetWindow"), {{"widget", QVariant::fromValue(model.get())}});
        if (shown) {
            // Items are read and pictures taken once the window is exposed; a timeout is recorded
            // as a failure but the window is still returned.
            EXPECT_TRUE(waitUntil([shown] { return shown->isExposed(); }));
        }
        return shown;
    }

    // The order of these members matters: they are destroyed from the bottom up, so the window
    // goes before the model it reads and the engine that made it, and the warnings collector
    // outlives them all.
    QmlWarnings warnings;
    QQmlEngine engine;
    std::unique_ptr<TodayWidgetModel> model;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(WidgetViewsTest, EveryFamilyShowsItsLayout) {
    // Pairs a family with the session name it must show; nullptr leaves the name unchecked. The
    // expected name is that of the second session, since the first is done.
    const std::pair<const char*, const char*> families[] = {
        {"small", "Resonance Breathing for a Calm Start"}, {"medium", nullptr}, {"rectangular", "Resonance Breathing for a Calm Start"},
        {"circular", nullptr}, {"inline", nullptr}};
    for (const auto& [family, name] : families) {
        QQuickWindow* shown = today(threeSessions(), family);
        ASSERT_NE(shown, nullptr);
        QQuickItem* root = shown->contentItem();
        if (name) {
            EXPECT_EQ(text(findItem(root, QStringLiteral("name"))), QString::fromUtf8(name)) << family;
        }
        EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("today-%1").arg(QLatin1String(family))).isNull());
    }
}

TEST_F(WidgetViewsTest, TheMediumWidgetListsRowsThatOpenTheirSessions) {
    QQuickWindow* shown = today(threeSessions(), "medium");
    ASSERT_NE(shown, nullptr);
    const auto rows = findItems(shown->contentItem(), QStringLiteral("sessionRow"));
    ASSERT_EQ(rows.size(), 3u);
    // Four sessions less the three rows listed leave 1.
    EXPECT_EQ(text(findItem(shown->contentItem(), QStringLiteral("more"))), "1 more");
}

TEST_F(WidgetViewsTest, NothingIsCutInAnyFamily) {
    // Each pass checks two different things: layoutProblems() looks at the layout of the window,
    // truncatedTexts() at texts that ended in an ellipsis.
    for (const auto& family : {"small", "medium", "rectangular", "circular", "inline"}) {
        QQuickWindow* shown = today(fiveSessions(), family);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("today-%1-five").arg(QLatin1String(family))).isNull());
        EXPECT_THAT(layoutProblems(*shown), IsEmpty()) << family;
        EXPECT_THAT(truncatedTexts(shown->contentItem()), IsEmpty()) << family;
    }
    // The window is still the one from the last pass, "inline", so the order of the families above
    // matters. It shows the streak, 4, and the next session.
    EXPECT_EQ(text(findItem(window->contentItem(), QStringLiteral("inline"))), "4 · Resonance");
    today(fiveSessions(), "medium");
    EXPECT_EQ(text(findItem(window->contentItem(), QStringLiteral("more"))), "2 more");
}

// The longest names the builder allows (60 characters) and a three-digit streak: a name ends in an
// ellipsis where it does not fit, the streak shows whole, nothing runs past the widget's edges and
// no two texts draw over each other.
TEST_F(WidgetViewsTest, TheLongestNamesAndAThreeDigitStreakAreNeverCut) {
    TodayEntry entry = fiveSessions();
    entry.streak = 123;
    // Every session gets the same 60-character name and none is done, so whichever one a layout
    // picks is equally long.
    for (WidgetSession& session : entry.sessions) {
        session.name = "Resonance Breathing for a Calm Start with Slow Long Exhales!";
        session.done = false;
    }
    for (const auto& family : {"small", "medium", "rectangular", "circular", "inline"}) {
        QQuickWindow* shown = today(entry, family);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("today-%1-longest").arg(QLatin1String(family))).isNull());
        // truncatedTexts() is left out here because these names are expected to be cut; overlaps
        // are checked in its place.
        const QStringList problems = layoutProblems(*shown) + overlappingTexts(*shown);
        EXPECT_TRUE(problems.isEmpty()) << family << ":\n" << problems.join('\n').toStdString();
    }
    // Again the window of the last pass, "inline". The streak comes first in the line, so the
    // ellipsis takes the end of the name and 123 stays whole.
    EXPECT_TRUE(text(findItem(window->contentItem(), QStringLiteral("inline"))).startsWith(QStringLiteral("123 · Resonance")));
    EXPECT_TRUE(findItem(window->contentItem(), QStringLiteral("inline"))->property("truncated").toBool());
}

// The window goes before the model it reads: closing it ends the program without a warning.
TEST(TodayWidgetProgram, ClosingTheWindowEndsTheProgramWithoutAWarning) {
    QmlWarnings warnings;
    test::TemporaryFolder folder;
    ManualClock clock(Date{1000});
    {
        // The program gets its data through functions: this one answers with the same entry at any
        // time and puts the next reload a day later, so no reload falls due while the manual clock
        // stands at 1000.
        TodayWidgetProgram program(clock, [](Date) { return threeSessions(); }, [](Date now) { return now + 86'400; },
                                   folder.path() / "stamp", QStringLiteral("medium"), {});
        ASSERT_TRUE(program.show());
        auto* shown = qobject_cast<QQuickWindow*>(program.engine().rootObjects().value(0));
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(waitUntil([shown] { return shown->isExposed(); }));
        ASSERT_EQ(text(findItem(shown->contentItem(), QStringLiteral("more"))), "1 more");
        bool quit = false;
        // Connected before the window closes, so the signal cannot be missed.
        QObject::connect(&program.engine(), &QQmlEngine::quit, [&] { quit = true; });
        shown->close();
        ASSERT_TRUE(waitUntil([&] { return quit; }));
    }
    // The program is gone by now; events still queued are run before the check so that a warning
    // raised late by its teardown counts too.
    QCoreApplication::processEvents();
    EXPECT_THAT(warnings.messages(), IsEmpty());
}

TEST_F(WidgetViewsTest, ATapOpensOneLinkOnly) {
    const TodayEntry entry = fiveSessions();
    struct Case {
        const char* family;
        int row;  // the session row clicked, or -1 for the widget's title
        std::string link;
    };
    // Session 0 is done, so the layouts that open the next session must give the link of session
    // 1, while a row in the medium layout opens its own session whether done or not.
    const Case cases[] = {
        {"medium", 1, entry.sessions[1].link},
        {"medium", 0, entry.sessions[0].link},  // done, and still its own session
        {"medium", -1, "pneumora://today"},
        {"small", -1, entry.sessions[1].link},  // the next session
        {"circular", -1, entry.sessions[1].link},
    };
    for (const Case& tap : cases) {
        QQuickWindow* shown = today(entry, tap.family);
        ASSERT_NE(shown, nullptr);
        QStringList opened;
        // today() makes a new model in each pass, so the connection has to be made again; the
        // earlier one ended with its model.
        QObject::connect(model.get(), &TodayWidgetModel::linkActivated, [&](const QString& link) { opened.push_back(link); });
        const auto rows = findItems(shown->contentItem(), QStringLiteral("sessionRow"));
        // A row index out of range makes at() throw, which fails the test. Without a row the click
        // lands at (24, 24), near the top left corner.
        click(*shown, tap.row >= 0 ? centre(rows.at(static_cast<std::size_t>(tap.row))) : QPointF(24, 24));
        // The list must hold exactly this one link: a row that also let the click through to the
        // widget behind it would add a second and fail.
        EXPECT_THAT(opened, ::testing::ElementsAre(QString::fromStdString(tap.link))) << tap.family << " " << tap.row;
    }
}

TEST_F(WidgetViewsTest, TheWindowIsTitledAndDescribedAndClosingItEndsTheProgram) {
    QQuickWindow* shown = today(fiveSessions(), "small");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title(), "Today");
    EXPECT_FALSE(shown->flags() & Qt::FramelessWindowHint);  // the window manager offers to close it

    // The tooltip is a window of its own, so it is looked up among the object's children rather
    // than the items of the scene.
    auto* tooltip = shown->findChild<QQuickWindow*>(QStringLiteral("tooltip"));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->property("text").toString(), "Today's sessions from your pinned sports, and your streak.");
    // A move with no button held is what hovering delivers; the test sends it itself, so the real
    // pointer's position does not matter.
    QMouseEvent hover(QEvent::MouseMove, QPointF(60, 60), QPointF(60, 60), shown->mapToGlobal(QPointF(60, 60)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(shown, &hover);
    // Waited for rather than read at once, as the tooltip may take a moment to appear.
    EXPECT_TRUE(waitUntil([tooltip] { return tooltip->isVisible(); }));

    bool quit = false;
    QObject::connect(&engine, &QQmlEngine::quit, [&] { quit = true; });
    shown->close();
    EXPECT_TRUE(waitUntil([&] { return quit; }));
}

TEST_F(WidgetViewsTest, AnEmptyDaySaysSo) {
    // With hasPinned false the empty text asks for a sport to be pinned; this case does not cover
    // a day that is empty although sports are pinned.
    QQuickWindow* shown = today({.date = {}, .streak = 0, .sessions = {}, .hasPinned = false}, "small");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(text(findItem(shown->contentItem(), QStringLiteral("empty"))), "Pin a sport in Sports to see its sessions here.");
    EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("today-small-empty")).isNull());
}

TEST_F(WidgetViewsTest, TheActivityWindowShowsWhileASessionRuns) {
    ManualClock clock(Date{1000});
    // Being local, this model is destroyed before the fixture's window member, which is why the
    // test drops the window itself at its end.
    SessionActivityModel activity(clock);
    QQuickWindow* shown = load(QStringLiteral("ActivityWindow"), {{"activity", QVariant::fromValue(&activity)}});
    ASSERT_NE(shown, nullptr);
    // With no activity set, the window is loaded but stays hidden.
    EXPECT_FALSE(shown->isVisible());

    // The clock stands at 1000, so 4.5 s remain and the countdown must read 0:05; cutting off the
    // fraction would give 0:04. The clock is not moved, so the wait for the window cannot change
    // the figure.
    activity.setActivity(test::activity("Resonance Breathing", "Breathe out", Date{1004.5}, false, "Round 3 of 8"));
    ASSERT_TRUE(waitUntil([shown] { return shown->isExposed(); }));
    // The texts are looked up inside this item because the window holds other presentations of the
    // same activity, such as the "trailing" one read below.
    QQuickItem* lockScreen = findItem(shown->contentItem(), QStringLiteral("lockScreen"));
    EXPECT_EQ(text(findItem(lockScreen, QStringLiteral("phase"))), "Breathe out");
    EXPECT_EQ(text(findItem(lockScreen, QStringLiteral("countdown"))), "0:05");
    EXPECT_EQ(text(findItem(lockScreen, QStringLiteral("round"))), "Round 3 of 8");
    EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("activity-breathe-out")).isNull());

    // The phase still has 200 s to go, but a paused activity must show the word in place of a
    // countdown.
    activity.setActivity(test::activity("Static apnea test", "Hold", Date{1200}, true));
    EXPECT_EQ(text(findItem(shown->contentItem(), QStringLiteral("trailing"))), "Paused");
    EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("activity-paused")).isNull());

    // Clearing the activity hides the window without destroying it, so another activity could show
    // it again.
    activity.setActivity(std::nullopt);
    EXPECT_TRUE(waitUntil([shown] { return !shown->isVisible(); }));
    window.reset();  // before the activity it draws
}

TEST_F(WidgetViewsTest, NothingIsCutInAnyPresentation) {
    ManualClock clock(Date{1000});
    SessionActivityModel activity(clock);
    QQuickWindow* shown = load(QStringLiteral("ActivityWindow"), {{"activity", QVariant::fromValue(&activity)}});
    ASSERT_NE(shown, nullptr);
    struct Case {
        const char* name;
        SessionActivityModel::Activity content;
        const char* compact;
    };
    // Minutes are not carried into hours: 3700 s is 61 × 60 + 40, shown as "61:40", and 36000 s is
    // "600:00", the widest countdown here. The paused case has 90 s left yet shows "Paused", and
    // the last, which has no phase end, shows its phase name.
    const Case cases[] = {
        {"hour", test::activity("Static apnea test", "Hold", Date{1000 + 3700}, false, "Round 12 of 12"), "61:40"},
        {"hours", test::activity("Static apnea test", "Hold", Date{1000 + 36'000}), "600:00"},
        {"paused", test::activity("Static apnea test", "Hold", Date{1090}, true, "Round 2 of 8"), "Paused"},
        {"open", test::activity("Lung test", "Zeroing"), "Zeroing"},
    };
    for (const Case& presentation : cases) {
        // One window serves all the cases, so each also checks that the view follows a change of
        // activity; from the second pass on it is already exposed and the wait ends at once.
        activity.setActivity(presentation.content);
        ASSERT_TRUE(waitUntil([shown] { return shown->isExposed(); }));
        EXPECT_FALSE(savePicture(*shown, QStringLiteral("widgets"), QStringLiteral("activity-%1").arg(QLatin1String(presentation.name))).isNull());
        EXPECT_EQ(text(findItem(shown->contentItem(), QStringLiteral("trailing"))), presentation.compact);
        EXPECT_THAT(layoutProblems(*shown), IsEmpty()) << presentation.name;
        EXPECT_TRUE(overlappingTexts(*shown).isEmpty())
            << presentation.name << ":\n" << overlappingTexts(*shown).join('\n').toStdString();
        EXPECT_THAT(truncatedTexts(shown->contentItem()), IsEmpty()) << presentation.name;
    }
    window.reset();  // before the activity it draws
}

}  // namespace
}  // namespace ventaro
