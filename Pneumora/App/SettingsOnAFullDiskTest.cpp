// Settings changed on a full disk, in the app's window: each screen says why where the setting was
// changed. A sound toggle of a running session still acts; every other control shows the stored
// value again.

#include <algorithm>
#include <filesystem>

#include <QFont>
#include <QGuiApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/Training/TrainingPlayerModel.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro {
namespace {

using namespace fixtures;

// Compared with the whole text of each error label, so rewording the save error breaks nearly
// every test here. The second half is the system's own message for a full disk.
constexpr const char* noSpace = "Could not save the settings file: No space left on device";

// Each test fills the disk itself, after storing whatever it needs beforehand, because saves fail
// from that point on.
class SettingsOnAFullDisk : public FullDiskScreenFixture {};

TEST_F(SettingsOnAFullDisk, ASoundToggleDuringASessionMutesItAndSaysTheChoiceIsNotKept) {
    QQuickItem* layer = startTimerOnlySession();
    clock.advance(3);
    settle();
    ASSERT_NE(findItem(layer, QStringLiteral("uprightView")), nullptr);
    // The model is reached through the player property of the content's parent. The test needs the
    // sound driver itself, since a toggle could look right while the music played on.
    auto* player = findItem(layer, QStringLiteral("playerContent"))->parentItem()->property("player").value<TrainingPlayerModel*>();
    ASSERT_TRUE(player && player->audio() && player->audio()->driver());
    // A reference, not a copy, so the checks after the click read the driver's state at that time.
    const TrainingCueDriver& driver = *player->audio()->driver();
    ASSERT_TRUE(driver.settings().musicEnabled);
    // Music has to be running before the click, or finding it stopped afterwards would prove
    // nothing.
    ASSERT_TRUE(driver.audio() && driver.audio()->isMusicRunning());
    QQuickItem* music = findItem(layer, QStringLiteral("soundToggle_music"));
    EXPECT_FALSE(visible(findItem(layer, QStringLiteral("soundToggleError"))));

    disk.fill();
    click(music);
    // Another second of the session passes, so the music has to stay off while the exercise goes
    // on and not just at the moment of the click.
    clock.advance(1);
    settle();
    EXPECT_FALSE(driver.settings().musicEnabled);
    EXPECT_FALSE(driver.audio()->isMusicRunning());
    EXPECT_FALSE(findItem(layer, QStringLiteral("soundToggle_music"))->property("checked").toBool());
    QQuickItem* reason = findItem(layer, QStringLiteral("soundToggleError"));
    EXPECT_EQ(text(reason), noSpace);
    EXPECT_TRUE(visible(reason));
    grab(QStringLiteral("training-player-full-disk"));
    // What a restart reads.
    JsonFileDefaults restarted(disk.folder() / "group.json");
    // A second store reads the file without knowing what the running app holds. It still finds the
    // music on, so the mute lives in the app's memory alone.
    EXPECT_TRUE(ProfileStore(restarted).audio().musicEnabled);
}

// The music muted in the player on a full disk: Profile's sound section later in the run shows it
// off, as in use, and says it is not kept and why; its own refused change shows the kept value of
// that switch alone; once the disk has room, a change there says it kept the muted music too.
TEST_F(SettingsOnAFullDisk, ProfileShowsASoundChoiceForThisRunAsNotKeptUntilALaterSaveSaysItKeptIt) {
    QQuickItem* layer = startTimerOnlySession();
    clock.advance(3);
    settle();
    disk.fill();
    click(findItem(layer, QStringLiteral("soundToggle_music")));
    // The session is left through its own buttons before Profile opens: the muted music has to
    // outlast the player in which it was chosen.
    click(findItem(layer, QStringLiteral("endButton")));
    click(findItem(layer, QStringLiteral("doneButton")));
    ASSERT_FALSE(app->router().hasTraining());

    QQuickItem* more = openFromMore(QStringLiteral("ProfileScreen"));
    QQuickItem* music = findItem(more, QStringLiteral("backgroundMusic"));
    QQuickItem* notKept = findItem(more, QStringLiteral("soundNotKept"));
    EXPECT_FALSE(music->property("checked").toBool());
    EXPECT_TRUE(visible(notKept));
    // The note has two parts, what is in use but not kept and then the reason. The second part
    // goes away further down, when another switch shows the reason instead.
    EXPECT_EQ(text(notKept), QStringLiteral("In use for this run, not kept: background music off. ") + noSpace);
    const auto showMusic = [&] {
        QQuickItem* scroll = findItem(more, QStringLiteral("profileScroll"));
        // The named item is either the flickable itself or a control that holds one as its content
        // item, and contentY exists only on the flickable.
        QQuickItem* flickable = scroll->inherits("QQuickFlickable") ? scroll : scroll->property("contentItem").value<QQuickItem*>();
        // Measured within the scrolled content, so the result is the same wherever the page stands
        // and the helper can be called again. A switch 500 down gives a contentY of 380, leaving
        // 120 pixels above it; one 80 down would give -40, which becomes 0.
        const double top = music->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        flickable->setProperty("contentY", std::max(0.0, top - 120));
        settle();
    };
    showMusic();
    grab(QStringLiteral("profile-sound-not-kept"));

    QQuickItem* tones = findItem(more, QStringLiteral("countdownTones"));
    press(findItem(more, QStringLiteral("countdownTonesToggle")));
    settle();
    // The two switches go different ways after a refused save. The tones return to their stored
    // value, on, while the music stays off although the file still has it on, because the
    // session's choice is in use for the run.
    EXPECT_TRUE(tones->property("checked").toBool());
    EXPECT_FALSE(music->property("checked").toBool());
    EXPECT_EQ(text(findItem(more, QStringLiteral("countdownTonesError"))), noSpace);
    // The reason now stands beside the tones switch, so the music's note keeps only its first
    // part.
    EXPECT_EQ(text(notKept), "In use for this run, not kept: background music off.");

    // Removing the filler gives the disk room again, so the next change can be saved.
    std::filesystem::remove(disk.folder() / "filler");
    showMusic();
    // Only the haptics switch is pressed, yet this save also writes the music setting still
    // waiting in memory. That clears the note and the old tones error as well.
    press(findItem(more, QStringLiteral("hapticsToggle")));
    settle();
    EXPECT_FALSE(visible(notKept));
    EXPECT_FALSE(visible(findItem(more, QStringLiteral("countdownTonesError"))));
    EXPECT_FALSE(visible(findItem(more, QStringLiteral("hapticsError"))));
    EXPECT_EQ(text(findItem(more, QStringLiteral("soundAlsoSaved"))),
              "Also saved: background music off, chosen for this run before.");
    showMusic();
    grab(QStringLiteral("profile-sound-also-saved"));
    JsonFileDefaults restarted(disk.folder() / "group.json");
    // Both values must be off in the file: the haptics just changed and the music muted back in
    // the session.
    EXPECT_FALSE(ProfileStore(restarted).audio().musicEnabled);
    EXPECT_FALSE(ProfileStore(restarted).audio().hapticsEnabled);
}

// Sideways, with the app's text at 24 and 30 pixels, the reason wraps in the column beside the live
// display rather than running across it.
TEST_F(SettingsOnAFullDisk, ASoundToggleReasonWrapsBesideTheLiveDisplay) {
    const QFont standard = QGuiApplication::font();
    connectTrainer();
    window->resize(640, 480);
    app->router().setTraining(TrainingStart::make(ExerciseCatalog::co2Table(), std::nullopt));
    settle();
    QQuickItem* layer = findItem(root, QStringLiteral("trainingLayer"));
    click(findItem(layer, QStringLiteral("startButton")));
    send(1000, 10);
    send(1010, 50);
    // Confirms that a 640 by 480 window gives the sideways layout; the column check below has no
    // meaning in the upright one.
    ASSERT_NE(findItem(layer, QStringLiteral("sidewaysView")), nullptr);
    disk.fill();
    click(findItem(layer, QStringLiteral("soundToggle_music")));
    // The toggle is clicked once, before the loop. Each pass changes only the font, so the reason
    // already on show has to wrap again at the new size.
    for (const int pixels : {24, 30}) {
        SCOPED_TRACE(pixels);
        QFont large = standard;
        large.setPixelSize(pixels);
        QGuiApplication::setFont(large);
        settle();
        QQuickItem* reason = findItem(layer, QStringLiteral("soundToggleError"));
        ASSERT_TRUE(visible(reason));
        EXPECT_EQ(text(reason), noSpace);
        // More than one line proves that the text wrapped and did not merely happen to fit.
        EXPECT_GT(reason->property("lineCount").toInt(), 1);
        const QRectF place = reason->mapRectToScene(QRectF(0, 0, reason->width(), reason->height()));
        QQuickItem* display = findItem(layer, QStringLiteral("sidewaysScroll"));
        // Both edges are in scene coordinates, so items with different parents can be compared. A
        // reason ending at 290 passes beside a display starting at 300, and one ending at 300
        // fails.
        EXPECT_LT(place.right(), display->mapToScene(QPointF(0, 0)).x()) << "the reason spans " << place.left() << " to " << place.right();
        // The lists of problems are joined and compared with an empty string, so a failure prints
        // each problem found.
        EXPECT_EQ((layoutProblems(*window) + overlappingTexts(*window)).join('\n').toStdString(), "");
        grab(QStringLiteral("training-player-full-disk-sideways-%1").arg(pixels), QSize(640, 480));
    }
    // The font belongs to the whole application, so a large one left in place would change the
    // layout in tests that run later in the same process.
    QGuiApplication::setFont(standard);
}

TEST_F(SettingsOnAFullDisk, TheHoldCalloutsSwitchActsForThisTestAndSaysTheChoiceIsNotKept) {
    openFromMore(QStringLiteral("FreedivingScreen"));
    click(findItem(root, QStringLiteral("startApneaTest")));
    // The switch appears some time after the click, so the test waits for it before reading its
    // state.
    ASSERT_TRUE(waitUntil([&] { return findItem(root, QStringLiteral("holdCalloutsSwitch")) != nullptr; }));
    QQuickItem* callouts = findItem(root, QStringLiteral("holdCalloutsSwitch"));
    ASSERT_TRUE(callouts->property("checked").toBool());
    disk.fill();

    press(callouts);
    settle();
    // The running app and the switch both take the new value, while the file read below keeps the
    // old one. Most other controls in these tests go back to the stored value.
    EXPECT_FALSE(app->profile().audio().holdCallouts);
    EXPECT_FALSE(callouts->property("checked").toBool());
    EXPECT_EQ(text(findItem(root, QStringLiteral("holdCalloutsError"))), noSpace);
    JsonFileDefaults restarted(disk.folder() / "group.json");
    EXPECT_TRUE(ProfileStore(restarted).audio().holdCallouts);
}

TEST_F(SettingsOnAFullDisk, TheDeviceScreensSwitchesAndFormulaSayWhyAndShowTheStoredValue) {
    connectTrainer(ScriptedTrainer::firmware2(trainerID));
    QQuickItem* more = openFromMore(QStringLiteral("DeviceScreen"));
    QQuickItem* autoConnect = findItem(more, QStringLiteral("autoConnectSwitch"));
    QQuickItem* formula = findItem(more, QStringLiteral("formulaPicker"));
    ASSERT_TRUE(visible(autoConnect) && visible(formula));
    ASSERT_TRUE(autoConnect->property("checked").toBool());
    // The formula and the picker's index are noted before the disk fills, so the checks hold
    // whichever formula the trainer starts with.
    const PressureFormula inUse = app->device().formula();
    const int shown = formula->property("currentIndex").toInt();
    disk.fill();

    press(autoConnect);
    settle();
    EXPECT_TRUE(autoConnect->property("checked").toBool());
    EXPECT_EQ(text(findItem(more, QStringLiteral("autoConnectError"))), noSpace);
    // The key is absent, not false: the switch was on without a stored value, and the refused save
    // must not leave one behind.
    EXPECT_EQ(standardFile.boolean("autoConnect"), std::nullopt);

    QQuickItem* oximeterSwitch = findItem(more, QStringLiteral("oximeterAutoConnect"));
    // Read beforehand, so the test holds whether the oximeter's switch starts on or off.
    const bool oximeterStored = app->oximeter().autoConnect();
    press(oximeterSwitch);
    settle();
    EXPECT_EQ(app->oximeter().autoConnect(), oximeterStored);
    EXPECT_EQ(oximeterSwitch->property("checked").toBool(), oximeterStored);
    EXPECT_EQ(text(findItem(more, QStringLiteral("oximeterAutoConnectError"))), noSpace);
    grab(QStringLiteral("device-full-disk"));

    // The other formula, chosen with the keyboard.
    formula->forceActiveFocus();
    // Index 0 has no entry above it, so the key goes down from there and up from anywhere else.
    // Either way the press asks for a different formula.
    key(shown == 0 ? Qt::Key_Down : Qt::Key_Up);
    settle();
    EXPECT_EQ(formula->property("currentIndex").toInt(), shown);
    EXPECT_EQ(app->device().formula(), inUse);
    EXPECT_EQ(text(findItem(more, QStringLiteral("formulaError"))), noSpace);
    // Brings the end of the page into view for the second picture.
    scrollToEnd(findItem(more, QStringLiteral("deviceScroll")));
    grab(QStringLiteral("device-full-disk-formula"));
}

TEST_F(SettingsOnAFullDisk, APinSaysWhyInItsRowAndShowsTheStoredPin) {
    app->router().setTab(AppTab::sports);
    settle();
    QQuickItem* sports = stack(QStringLiteral("sports"));
    QQuickItem* golf = findItem(sports, QStringLiteral("category_golf"));
    ASSERT_NE(golf, nullptr);
    disk.fill();

    click(findItem(golf, QStringLiteral("pinButton")));
    settle();
    // Looked up again because the click may have rebuilt the list, which would leave the earlier
    // pointer to a row that is gone.
    golf = findItem(sports, QStringLiteral("category_golf"));
    ASSERT_NE(golf, nullptr);
    EXPECT_FALSE(app->profile().isPinned("golf"));
    EXPECT_FALSE(golf->property("pinned").toBool());
    EXPECT_EQ(text(findItem(golf, QStringLiteral("pinError"))), noSpace);
    EXPECT_TRUE(visible(findItem(golf, QStringLiteral("pinError"))));
    // Each row has its own item named pinError, so a refused pin on golf must leave the one on
    // running hidden.
    EXPECT_FALSE(visible(findItem(findItem(sports, QStringLiteral("category_running")), QStringLiteral("pinError"))));
    grab(QStringLiteral("sports-full-disk"));
}

// The bar's pin on a category page scrolled to its end: the reason shows right under the bar,
// where the user pressed.
TEST_F(SettingsOnAFullDisk, TheCategoryPagesPinSaysWhyUnderTheBarHoweverFarThePageIsScrolled) {
    app->router().setTab(AppTab::sports);
    settle();
    app->router().open("golf");
    settle();
    QQuickItem* sports = stack(QStringLiteral("sports"));
    QQuickItem* scroll = findItem(sports, QStringLiteral("categoryScroll"));
    scrollToEnd(scroll);
    settle();
    const double scrolled = scroll->property("contentY").toDouble();
    // The page has to be well scrolled, or a reason placed at the top of its content would also be
    // in view and the test would pass for the wrong reason.
    ASSERT_GT(scrolled, 300);
    QQuickItem* pin = findItem(sports, QStringLiteral("pinToolbarButton"));
    const bool pinned = app->profile().isPinned("golf");
    disk.fill();

    click(pin);
    settle();
    EXPECT_EQ(app->profile().isPinned("golf"), pinned);
    // The Sports screen's rows under the page have reasons of their own.
    auto* page = findItem(sports, QStringLiteral("navigationStack"))->property("currentItem").value<QQuickItem*>();
    QQuickItem* reason = findItem(page, QStringLiteral("pinError"));
    ASSERT_TRUE(visible(reason));
    EXPECT_EQ(text(reason), noSpace);
    // The page stands right under the bar.
    const double barBottom = findItem(sports, QStringLiteral("navigationStack"))->mapToScene(QPointF(0, 0)).y();
    const QRectF shown = reason->mapRectToScene(QRectF(0, 0, reason->width(), reason->height()));
    // The one pixel allows for rounding, and the reason may start at most 16 below the bar. With
    // the bar ending at 56, its top must lie from 55 to 72.
    EXPECT_GE(shown.top(), barBottom - 1);
    EXPECT_LE(shown.top(), barBottom + 16);
    EXPECT_LE(shown.bottom(), window->height());
    // Showing the reason must not move the page away from where the user had scrolled.
    EXPECT_NEAR(scroll->property("contentY").toDouble(), scrolled, 1);
    grab(QStringLiteral("category-pin-full-disk"));
}

// A category's focus, chosen with the mouse among segments (golf) and with the keys in a menu
// (freediving): the reason shows under the picker, which shows the stored focus again.
TEST_F(SettingsOnAFullDisk, TheFocusPickersSayWhyAndShowTheStoredFocus) {
    app->router().setTab(AppTab::sports);
    settle();
    QQuickItem* sports = stack(QStringLiteral("sports"));
    // Asks the stack each time, because the current page changes from golf to freediving during
    // the test.
    const auto page = [&] {
        return findItem(sports, QStringLiteral("navigationStack"))->property("currentItem").value<QQuickItem*>();
    };
    disk.fill();

    app->router().open("golf");
    settle();
    QQuickItem* segments = findItem(page(), QStringLiteral("focusSegments"));
    ASSERT_TRUE(visible(segments));
    QQuickItem* bar = nullptr;
    // The tab bar is found by its class among the direct children, since its currentIndex tells
    // which segment is chosen.
    for (QQuickItem* child : segments->childItems())
        if (child->inherits("QQuickTabBar")) bar = child;
    ASSERT_NE(bar, nullptr);
    const int shownSegment = bar->property("currentIndex").toInt();
    // Presses a segment that is not the current one: 1 when 0 is shown, otherwise 0. Pressing the
    // current one would change nothing and save nothing.
    press(findItem(page(), QStringLiteral("focusSegments_%1").arg(shownSegment == 0 ? 1 : 0)));
    // No entry at all may exist for golf, so the focus on show is the one used when nothing is
    // stored.
    EXPECT_EQ(app->profile().focusByCategory().count("golf"), 0U);
    EXPECT_EQ(bar->property("currentIndex").toInt(), shownSegment);
    EXPECT_EQ(text(findItem(page(), QStringLiteral("focusError"))), noSpace);
    grab(QStringLiteral("category-focus-full-disk"));

    click(findItem(sports, QStringLiteral("backButton")));
    // Going back takes time. Waiting for a depth of 1 makes sure the golf page has left the stack
    // before freediving opens on it.
    ASSERT_TRUE(waitUntil([&] { return sports->property("depth").toInt() == 1; }));
    app->router().open("freediving");
    settle();
    QQuickItem* menu = findItem(page(), QStringLiteral("focusMenu"));
    ASSERT_TRUE(visible(menu));
    const int shownEntry = menu->property("currentIndex").toInt();
    menu->forceActiveFocus();
    key(shownEntry == 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(app->profile().focusByCategory().count("freediving"), 0U);
    EXPECT_EQ(menu->property("currentIndex").toInt(), shownEntry);
    EXPECT_EQ(text(findItem(page(), QStringLiteral("focusError"))), noSpace);
}

// Unpinned from Today's chips: the chip stays and the reason shows under the chips.
TEST_F(SettingsOnAFullDisk, UnpinningFromTodaySaysWhyUnderTheChipsAndKeepsTheChip) {
    app->router().setTab(AppTab::today);
    settle();
    QQuickItem* today = stack(QStringLiteral("today"));
    const std::vector<std::string> pinned = app->profile().pinnedCategories();
    // The test unpins a category that is already pinned, so the profile must start with at least
    // one.
    ASSERT_FALSE(pinned.empty());
    QQuickItem* chip = findItem(today, QStringLiteral("chip_") + QString::fromStdString(pinned.front()));
    ASSERT_TRUE(visible(chip));
    disk.fill();
    // Emits the item's signal directly instead of clicking it, so the item need not be on show.
    QMetaObject::invokeMethod(findItem(today, QStringLiteral("unpin")), "triggered");
    settle();
    // The whole list is compared, so a changed order would fail as well as a missing category.
    EXPECT_EQ(app->profile().pinnedCategories(), pinned);
    EXPECT_TRUE(visible(findItem(today, QStringLiteral("chip_") + QString::fromStdString(pinned.front()))));
    QQuickItem* reason = findItem(today, QStringLiteral("pinError"));
    EXPECT_TRUE(visible(reason));
    EXPECT_EQ(text(reason), noSpace);
}

TEST_F(SettingsOnAFullDisk, ANewBestThatCannotBeKeptSaysWhyAndTheStoredBestStays) {
    // A stored best of 1 is easy to beat, and it is a value the checks at the end can tell apart
    // from no best at all.
    standardFile.set("vexoGameBest", std::int64_t{1});
    connectTrainer();
    QQuickItem* more = openFromMore(QStringLiteral("GamesAndTestsScreen"));
    click(findItem(more, QStringLiteral("gamesRow_vexoGame")));
    click(findItem(more, QStringLiteral("startGameButton")));
    send(1000, 10);
    // Eight swings to either side of the starting 1000 play the game long enough to score above 1.
    // The check for the new best below would fail if they did not.
    for (int i = 0; i < 8; ++i) {
        send(990, 30);
        send(1010, 30);
    }
    // Filled while the game is still going, so the save of the new best meets a full disk.
    disk.fill();
    QQuickItem* cover = findItem(root, QStringLiteral("gameCover"))->property("item").value<QQuickItem*>();
    ASSERT_NE(cover, nullptr);
    click(findItem(cover, QStringLiteral("endGameButton")));
    ASSERT_NE(findItem(cover, QStringLiteral("shipGameOver")), nullptr);
    // The score is still announced as a new best, with the reason it was not kept shown on the
    // same cover.
    EXPECT_TRUE(visible(findItem(cover, QStringLiteral("newBestScore"))));
    EXPECT_EQ(text(findItem(cover, QStringLiteral("bestError"))), noSpace);
    grab(QStringLiteral("ship-game-over-full-disk"));

    click(findItem(cover, QStringLiteral("gameDoneButton")));
    EXPECT_EQ(standardFile.integer("vexoGameBest"), 1);
    // After the cover closes, the row must agree with the file and show the old best, not the
    // score just played.
    EXPECT_EQ(findItem(more, QStringLiteral("bestScoreRow"))->property("value").toString(), "1");
}

}  // namespace
}  // namespace ventaro
