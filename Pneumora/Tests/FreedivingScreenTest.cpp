// The freediving screen, the apnea test over the window and the record detail in the app's
// window, with pictures under screens/ for review. Any QML warning fails.

#include <functional>
#include <vector>

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlProperty>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/HistoryChart.h"
#include "VentaroUI/TypeSize.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;

// What the item tells screen readers.
QVariant accessible(QQuickItem* item, const char* property) {
    // Accessible is an attached property, which QObject::property() cannot read by its dotted
    // name; the item's QML context is needed to resolve it.
    return QQmlProperty(item, QStringLiteral("Accessible.") + QLatin1String(property), qmlContext(item)).read();
}

// Runs the whole app on a history file in a temporary folder. The tests act through clicks and
// keys, or through the router and history directly, and then look items up by object name.
class FreedivingScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The opener has to be in place before the base set-up runs, so that the app starts on
        // this file and a test can later open the same file itself. The path is captured by copy.
        openHistory = [file = file] { return test::openStore(file); };
        ScreenFixture::SetUp();
    }

    // The navigation title and stack are looked up below the More tab's stack, not from the root,
    // so that the lookup stays within this tab.
    QQuickItem* more() { return findItem(root, QStringLiteral("moreStack")); }
    QQuickItem* find(const char* name) { return findItem(root, QString::fromUtf8(name)); }
    void openFreediving() {
        app->router().setTab(AppTab::more);
        settle();
        click(findItem(more(), QStringLiteral("moreRow_FreedivingScreen")));
        ASSERT_NE(find("personalBestSection"), nullptr);
        // The stack lets no press through while it moves.
        QQuickItem* navigation = findItem(more(), QStringLiteral("navigationStack"));
        ASSERT_TRUE(waitUntil([&] { return !navigation->property("busy").toBool(); }));
    }
    // The share runs from 0 at the top to 1 at the end: content 2000 high in a view of 800 can
    // move by 1200, so 0.5 sets contentY to 600. Content shorter than the view gives a negative
    // end, which is held at 0.
    void scrollTo(const char* scroll, double share) {
        QQuickItem* view = find(scroll);
        ASSERT_NE(view, nullptr);
        auto* flickable = view->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(flickable, nullptr);
        const double end = flickable->property("contentHeight").toDouble() - flickable->height();
        flickable->setProperty("contentY", std::max(0.0, end * share));
        settle();
    }
    // Dates the tests a day apart, the newest one day before the clock's time. The holds rise with
    // small dips (95, 93, 91, 116 s and so on), so of ten tests the newest is the longest at 158
    // s. Only every other test has a first contraction, and only those from the seventh on have a
    // pulse trace, so of ten the newest four do.
    void addTests(int count) {
        ModelContext& context = app->history().mainContext();
        const Date start = clock.now() - count * 86'400.0;
        for (int i = 0; i < count; ++i) {
            auto record = std::make_shared<ApneaRecord>(start + i * 86'400.0, 95 + 7 * i - (i % 3) * 9, 120);
            if (i % 2 == 0) record->setFirstContraction(60 + 4 * i);
            if (i >= 6) {
                VitalTrace pulse;
                // A reading every 2 s from a minute before the hold, at negative times, to 200 s:
                // steady at 72 before it, then falling from 70 to 50.
                for (double t = -60; t <= 200; t += 2) pulse.append(t < 0 ? 72 : 70 - t / 10, t);
                record->setHeartRate(pulse);
            }
            context.insert(record);
        }
        context.save();
        settle();
    }
    // Seconds on the clock with a pulse reading each.
    void pulse(int seconds, std::uint8_t bpm) {
        // The clock moves before the reading is sent, so each reading belongs to the new second,
        // and the posted work runs before the next second begins. A test calls connectOximeter()
        // before it uses this.
        for (int second = 0; second < seconds; ++second) {
            clock.advance(1);
            oximeterCentral->notify(oximeterID, ScriptedOximeter::dataCharacteristic(),
                                    ScriptedOximeter::readingPacket(bpm, 97, 30));
            clock.runPosted();
        }
        settle();
    }

    // Declared before the file, whose path is built from it: members are initialised in this
    // order. The folder also outlives the path.
    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "history.store";
};

TEST_F(FreedivingScreenTest, WithoutTestsTheTablesAreFixedAndThereIsNoHistory) {
    openFreediving();
    EXPECT_EQ(text(findItem(more(), QStringLiteral("navigationTitle"))), "Freediving");
    EXPECT_EQ(text(find("personalBest")), "–");
    // The hidden parts are still in the item tree, so find() returns them and it is their
    // visibility that tells whether the user sees them.
    EXPECT_FALSE(find("personalBestDate")->isVisible());
    EXPECT_FALSE(find("freedivingChart")->isVisible());
    EXPECT_FALSE(find("historySection")->isVisible());
    EXPECT_TRUE(find("tablesNote")->isVisible());
    EXPECT_EQ(findItems(root, QStringLiteral("table_")).size(), 2u);
    grab(QStringLiteral("freediving-empty"));
    scrollTo("freedivingScroll", 1);
    grab(QStringLiteral("freediving-empty-end"));
}

// The picker holds for this visit only: coming back from another tab brings back the profile's
// level, as a push does.
TEST_F(FreedivingScreenTest, AReturnFromAnotherTabBringsBackTheProfilesLevel) {
    app->profile().setLevel(TrainingLevel::intermediate);
    openFreediving();
    QQuickItem* picker = findItem(find("tablesSection"), QStringLiteral("levelPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->property("currentIndex").toInt(), 1);
    QQuickItem* expert = nullptr;
    QMetaObject::invokeMethod(picker, "itemAt", Q_RETURN_ARG(QQuickItem*, expert), Q_ARG(int, 2));
    ASSERT_NE(expert, nullptr);
    // Kept as the text to return to; it is the summary of the first table found, at the profile's
    // level.
    const std::string intermediateHolds = text(find("tableSummary")).toStdString();
    for (const AppTab away : {AppTab::history, AppTab::today}) {
        SCOPED_TRACE(static_cast<int>(away));
        press(expert);
        ASSERT_EQ(picker->property("currentIndex").toInt(), 2);
        // Makes sure that the pick changed the table. Without this, finding the old text again
        // after the return would prove nothing.
        ASSERT_NE(text(find("tableSummary")).toStdString(), intermediateHolds);
        app->router().setTab(away);
        settle();
        app->router().setTab(AppTab::more);
        settle();
        EXPECT_EQ(picker->property("currentIndex").toInt(), 1);
        EXPECT_EQ(text(find("tableSummary")).toStdString(), intermediateHolds);
    }
    EXPECT_EQ(app->profile().level(), TrainingLevel::intermediate);
}

TEST_F(FreedivingScreenTest, TenTestsShowTheBestTheChartAndTheHistory) {
    addTests(10);
    openFreediving();
    EXPECT_TRUE(find("freedivingChart")->isVisible());
    EXPECT_TRUE(find("chartLegend")->isVisible());
    // The best of 158 s is above the 30 s from which the tables are personalised, so the note
    // about fixed tables goes away.
    EXPECT_FALSE(find("tablesNote")->isVisible());
    EXPECT_EQ(text(find("historyTitle")), "Apnea test history (10)");
    EXPECT_EQ(findItems(root, QStringLiteral("historyRow_")).size(), 10u);
    grab(QStringLiteral("freediving-ten"));
    scrollTo("freedivingScroll", 0.5);
    grab(QStringLiteral("freediving-ten-tables"));
    scrollTo("freedivingScroll", 1);
    grab(QStringLiteral("freediving-ten-history"));
    window->resize(1280, 800);
    // Goes back to the top in the wide window after the pictures of the lower parts; the click on
    // the table's start button below happens in this layout.
    scrollTo("freedivingScroll", 0);
    grab(QStringLiteral("freediving-ten-desktop"), QSize(1280, 800));

    click(find("startTable_0"));
    ASSERT_TRUE(app->router().hasTraining());
    EXPECT_EQ(app->router().training()->exercise.key, "co2Table");
    EXPECT_TRUE(app->router().training()->exercise.originNote.has_value());
    settle();
    EXPECT_TRUE(findItem(root, QStringLiteral("trainingLayer"))->property("active").toBool());
}

// A mark is an item of its own: a chart of more than a year of daily tests draws its two lines
// alone, as the History charts do; up to then each test has its marks.
TEST_F(FreedivingScreenTest, MoreThanAYearOfDailyTestsIsDrawnWithoutAMarkPerTest) {
    // Counts the marks of each series, in the order of the chart's items. The items are looked up
    // anew at each call, so the counts are those of the chart as it is now.
    const auto marks = [this] {
        std::vector<int> counts;
        for (QQuickItem* repeater : findItems(find("freedivingChart"), QStringLiteral("chartMarks")))
            counts.push_back(repeater->property("count").toInt());
        return counts;
    };
    const int year = static_cast<int>(HistoryChart::maxCircledPoints);
    addTests(year);
    // The contractions belong to the tests with an even index, counted from 0: five tests would
    // have them at 0, 2 and 4, which is (5 + 1) / 2 = 3.
    openFreediving();
    // Holds, then the first contractions of every other test.
    EXPECT_THAT(marks(), ElementsAre(year, (year + 1) / 2));
    addTests(1);
    ASSERT_TRUE(find("freedivingChart")->isVisible());
    // The one test too many takes the marks from both series, though the contractions alone are
    // only about half the limit. The visibility check before it rules out that the zeros come from
    // a hidden chart.
    EXPECT_THAT(marks(), ElementsAre(0, 0));
    grab(QStringLiteral("freediving-year-and-a-day"));
}

// The app at a large text size from its start, as a user who set it has it.
class FreedivingLargeTextTest : public FreedivingScreenTest {
protected:
    static constexpr int largePixelSize = 22;
    static constexpr double scale = double(largePixelSize) / TypeSize::standardPixelSize;

    void SetUp() override {
        // The application font is shared by the whole process, so it is set before the base set-up
        // starts the app and put back only after the base tear-down. Left in place, it would
        // change the sizes in every later test.
        QFont large = standardFont;
        large.setPixelSize(largePixelSize);
        QGuiApplication::setFont(large);
        FreedivingScreenTest::SetUp();
    }
    void TearDown() override {
        FreedivingScreenTest::TearDown();
        QGuiApplication::setFont(standardFont);
    }

    // Initialised when the fixture is constructed, before SetUp() replaces the font, so it holds
    // the font to restore.
    const QFont standardFont = QGuiApplication::font();
};

// The hub's chart and the detail's vitals strips grow with the user's text, in proportion.
TEST_F(FreedivingLargeTextTest, TheChartAndTheVitalsStripsGrowWithTheText) {
    addTests(10);
    openFreediving();
    QQuickItem* plot = find("freedivingPlotArea");
    ASSERT_TRUE(visible(plot));
    // At the standard text size the plot is 140 high and a strip of the detail 80; both are
    // multiplied by the same scale. The tolerance of half a pixel leaves room for rounding.
    EXPECT_NEAR(plot->height(), 140 * scale, 0.5);
    click(find("historyRow_0"));  // the newest, with a pulse trace
    ASSERT_TRUE(waitUntil([&] { return visible(find("laneChart")); }));
    EXPECT_NEAR(find("laneChart")->height(), 160 * scale / 2, 0.5);
}

TEST_F(FreedivingScreenTest, ARowOpensItsDetailWhichDeletesAfterTheConfirmation) {
    addTests(10);
    openFreediving();
    click(find("historyRow_0"));  // the newest, with a pulse trace
    ASSERT_NE(find("summarySection"), nullptr);
    EXPECT_EQ(text(findItem(more(), QStringLiteral("navigationTitle"))), "Static apnea test");
    EXPECT_TRUE(find("vitalsSection")->isVisible());
    grab(QStringLiteral("apnea-detail"));
    scrollTo("detailScroll", 1);
    grab(QStringLiteral("apnea-detail-end"));

    QQuickItem* stack = findItem(more(), QStringLiteral("navigationStack"));
    // Taken while the detail is on the stack, so one page less means that the deletion has led
    // back to the hub.
    const int depth = stack->property("depth").toInt();
    QObject* confirmation = nullptr;
    // The confirmation is not looked up as a visual item. The loop climbs from the summary through
    // its visual parents and searches the object children of each, and stops at the first one that
    // has it.
    for (QQuickItem* item = find("summarySection"); item && !confirmation; item = item->parentItem())
        confirmation = item->findChild<QObject*>(QStringLiteral("deleteConfirmation"));
    ASSERT_NE(confirmation, nullptr);
    QMetaObject::invokeMethod(confirmation, "open");
    settle();
    grab(QStringLiteral("apnea-detail-delete"));
    click(confirmation->findChild<QQuickItem*>(QStringLiteral("confirmDeleteButton")));
    EXPECT_TRUE(waitUntil([&] { return stack->property("depth").toInt() == depth - 1; }));
    EXPECT_EQ(text(find("historyTitle")), "Apnea test history (9)");
}

// The apnea test from its screen to a saved record shown in the detail, on a store file.
// A screen reader hears the upper half's hint before the mark and its value after, and the hold
// panel as one element: none of its parts speaks on its own.
TEST_F(FreedivingScreenTest, TheHoldReadsAsTwoTargetsAndOnePanel) {
    connectOximeter();
    openFreediving();
    click(find("startApneaTest"));
    ASSERT_TRUE(waitUntil([&] { return find("apneaStartButton") != nullptr; }));
    click(find("apneaStartButton"));
    pulse(2, 72);
    click(find("skipButton"));
    // After the skip 5 s of the countdown are still to run, so these readings end just as the hold
    // starts. The 65 s that follow are then the hold time at the mark, 1:05.
    pulse(5, 70);
    ASSERT_NE(find("holdPanel"), nullptr);
    QQuickItem* upper = find("contractionHalf");
    EXPECT_EQ(accessible(upper, "name").toString(), "Mark first contraction");
    EXPECT_EQ(accessible(upper, "description").toString(),
              "Double-tap at your first contraction. This is the upper half of the screen.");
    pulse(65, 64);
    key(Qt::Key_C);
    EXPECT_EQ(accessible(upper, "name").toString(), "First contraction marked");
    EXPECT_EQ(accessible(upper, "description").toString(), "at 1 minute, 5 seconds");

    QQuickItem* panel = find("holdPanel");
    EXPECT_EQ(accessible(panel, "name").toString(), "Hold time");
    EXPECT_EQ(accessible(panel, "description").toString(), "1 minute, 5 seconds");
    std::vector<QQuickItem*> parts;
    // A std::function, because the walk calls itself for the children at every depth. The class
    // name is compared as text, which also matches types derived from QQuickText.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->inherits("QQuickText")) parts.push_back(child);
            walk(child);
        }
    };
    walk(panel);
    // Without a minimum the loop below would pass on an empty list if the walk found no text.
    ASSERT_GE(parts.size(), 3u);
    for (QQuickItem* part : parts) {
        SCOPED_TRACE(text(part).toStdString());
        EXPECT_TRUE(accessible(part, "ignored").toBool());
    }
    // Space ends the hold, which Escape does not.
    key(Qt::Key_Space);
}

// The test over the window holds the keys: Escape does what the ready view's Cancel and the
// countdown's Cancel do, and nothing during the hold, which has neither.
TEST_F(FreedivingScreenTest, EscapeCancelsTheApneaTestExceptDuringTheHold) {
    connectOximeter();
    openFreediving();
    // The cover is one object that stays through all three openings below, so its visible property
    // tells each time whether the test is shown.
    QObject* cover = findItem(root, QStringLiteral("moreStack"))->findChild<QObject*>(QStringLiteral("apneaTestCover"));
    ASSERT_NE(cover, nullptr);
    const auto open = [&] { return cover->property("visible").toBool(); };
    click(find("startApneaTest"));
    ASSERT_TRUE(waitUntil([&] { return find("apneaReadyTitle") != nullptr; }));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !open(); }));

    click(find("startApneaTest"));
    ASSERT_TRUE(waitUntil([&] { return find("apneaReadyTitle") != nullptr; }));
    click(find("apneaStartButton"));
    // Three seconds leave the countdown running, so the next Escape meets the countdown and not
    // the hold.
    pulse(3, 72);
    ASSERT_NE(find("countdownClock"), nullptr);
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !open(); }));

    click(find("startApneaTest"));
    ASSERT_TRUE(waitUntil([&] { return find("apneaReadyTitle") != nullptr; }));
    click(find("apneaStartButton"));
    pulse(3, 72);
    click(find("skipButton"));
    pulse(5, 70);
    ASSERT_NE(find("holdPanel"), nullptr);
    key(Qt::Key_Escape);
    // Both are checked: the cover is still open, and it still shows the hold and not another stage
    // of the test.
    EXPECT_TRUE(open());
    EXPECT_NE(find("holdPanel"), nullptr);
}

TEST_F(FreedivingScreenTest, AnApneaTestIsSavedAndShownInTheDetail) {
    connectOximeter();
    openFreediving();
    click(find("startApneaTest"));
    ASSERT_TRUE(waitUntil([&] { return find("apneaReadyTitle") != nullptr; }));
    grab(QStringLiteral("apnea-ready"));
    // The second choice is a breathe-up of 60 s: after 10 s of readings the clock shows 0:50, and
    // the saved record has 60.
    find("breatheUpPicker")->setProperty("currentIndex", 1);
    click(find("apneaStartButton"));
    pulse(10, 72);
    ASSERT_NE(find("countdownClock"), nullptr);
    EXPECT_EQ(text(find("countdownClock")), "0:50");
    grab(QStringLiteral("apnea-breathe-up"));
    click(find("skipButton"));
    pulse(5, 70);
    ASSERT_NE(find("holdPanel"), nullptr);
    pulse(40, 64);
    key(Qt::Key_C);
    EXPECT_EQ(text(find("contractionText")), "Contraction at 0:40");
    // Adds to the 40 s before the mark, so the hold is 55 s when Space ends it. The record is
    // compared with a tolerance of 0.2 s, and the hub shows 0:55.
    pulse(15, 60);
    grab(QStringLiteral("apnea-hold"));
    window->resize(844, 390);
    settle();
    grab(QStringLiteral("apnea-hold-sideways"), QSize(844, 390));
    window->resize(390, 844);
    settle();
    key(Qt::Key_Space);
    ASSERT_NE(find("resultHold"), nullptr);
    // The readings go on after the hold, while the result is already shown.
    pulse(30, 78);
    EXPECT_EQ(text(find("bestLine")), "Your first result. Your tables will be built from it.");
    grab(QStringLiteral("apnea-result"));
    click(find("apneaSaveButton"));
    EXPECT_TRUE(waitUntil([&] { return find("resultHold") == nullptr; }));

    // Another connection to the file reads what the app committed.
    ModelContainer reader = test::openStore(file, true);
    const auto records = reader.mainContext().fetch<ApneaRecord>();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NEAR(records[0]->duration(), 55, 0.2);
    EXPECT_EQ(records[0]->breatheUp(), 60);
    EXPECT_TRUE(records[0]->heartRate());

    EXPECT_EQ(text(find("historyTitle")), "Apnea test history (1)");
    EXPECT_EQ(text(find("personalBest")), "0:55");
    click(find("historyRow_0"));
    ASSERT_NE(find("summarySection"), nullptr);
    // The heart rate figures are there because the oximeter sent readings during the test, which
    // were saved with the record.
    EXPECT_NE(find("figures_Heart rate"), nullptr);
    grab(QStringLiteral("apnea-saved-detail"));
}

}  // namespace
}  // namespace ventaro
