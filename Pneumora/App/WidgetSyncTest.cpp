/*
 * Counts widget reloads while records are saved, rolled back or refused in a real store file and
 * while the app enters the background, with a recording widget center and a hand-driven lifecycle.
 * A last test replaces both with the desktop ones and checks the stamp file as a real window is
 * minimised and closed.
 */
#include "Pneumora/App/WidgetSync.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/QtAppLifecycle.h"
#include "VentaroPlatform/StampFileWidgetCenter.h"
#include "VentaroPlatform/RecordingWidgetCenter.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace {

// Only the date varies; the other values are fixed filler that these tests never check.
std::shared_ptr<LungTestRecord> lungTest(double date) {
    return std::make_shared<LungTestRecord>(Date{date}, 4.5, 90, 120, 5, 6, 30);
}

class WidgetSyncTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return filesystemPath(folder.path()) / "history.store"; }

    // The order of these members matters: opening the container calls file(), which reads the
    // folder, and the sync refers to the widgets and lifecycle above it. Destruction runs in
    // reverse, so the sync goes first.
    QTemporaryDir folder;
    ModelContainer container = test::openStore(file());
    RecordingWidgetCenter widgets;
    ManualAppLifecycle lifecycle;
    WidgetSync sync{widgets, lifecycle};
};

TEST_F(WidgetSyncTest, EveryCommittedSaveOfAnyContextReloadsOnce) {
    sync.start();
    // Were the second start to observe again, the first save would already count 2.
    sync.start();
    ModelContext& context = container.mainContext();
    auto record = lungTest(1);
    context.insert(record);
    context.save();
    EXPECT_EQ(widgets.reloads, 1);

    context.save();  // nothing to save
    context.remove(record);
    context.save();  // a deletion
    // The insertion gave 1 and the deletion gives 2; the empty save between them adds nothing.
    EXPECT_EQ(widgets.reloads, 2);

    // Another connection to the same store, as an intent opens its own.
    ModelContainer other = test::openStore(file());
    // The sync was never told of this container; saves are observed for the whole process, not for
    // one context.
    other.mainContext().insert(lungTest(2));
    other.mainContext().save();
    EXPECT_EQ(widgets.reloads, 3);
}

TEST_F(WidgetSyncTest, ChangesThatAreNotCommittedReloadNothing) {
    sync.start();
    ModelContext& context = container.mainContext();
    context.insert(lungTest(1));
    // The rollback drops the inserted record, which leaves the next save nothing to commit.
    context.rollback();
    context.save();

    ModelContainer reader = test::openStore(file(), true);
    reader.mainContext().insert(lungTest(2));
    // The save throws before anything is committed, so it must not be reported as one.
    EXPECT_ANY_THROW(reader.mainContext().save());
    EXPECT_EQ(widgets.reloads, 0);
}

TEST_F(WidgetSyncTest, EnteringTheBackgroundReloadsEvenWithoutASave) {
    lifecycle.enterBackground();
    EXPECT_EQ(widgets.reloads, 0);  // not started yet
    // Back to the foreground first, so that the next enterBackground() is a new departure.
    lifecycle.enterForeground();

    sync.start();
    sync.start();
    lifecycle.enterBackground();
    EXPECT_EQ(widgets.reloads, 1);
    lifecycle.enterForeground();
    EXPECT_EQ(widgets.reloads, 1);
}

TEST_F(WidgetSyncTest, NothingIsObservedBeforeStartOrAfterTheSyncIsGone) {
    container.mainContext().insert(lungTest(1));
    container.mainContext().save();
    {
        // The fixture's own sync is never started here, so a reload could come only from this one,
        // which ends with the block.
        WidgetSync shortLived(widgets, lifecycle);
        shortLived.start();
    }
    container.mainContext().insert(lungTest(2));
    container.mainContext().save();
    lifecycle.enterBackground();
    EXPECT_EQ(widgets.reloads, 0);
}

}  // namespace
}  // namespace ventaro

namespace ventaro {
namespace {

// A file that cannot be opened reads as empty rather than failing the test.
QByteArray contents(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// On a desktop the app leaves the screen when its window is minimised or closed: the stamp the
// widget program watches is written then.
TEST(WidgetSyncOnADesktop, MinimisingAndClosingTheWindowWriteTheStamp) {
    QTemporaryDir folder;
    const auto stamp = filesystemPath(folder.path()) / std::string(StampFileWidgetCenter::fileName);
    StampFileWidgetCenter widgets(stamp);
    QtAppLifecycle lifecycle;
    WidgetSync sync{widgets, lifecycle};
    sync.start();
    QWindow window;
    window.resize(200, 100);
    window.show();
    lifecycle.follow(window);
    // Neither starting the sync nor showing and following the window writes the stamp, so its
    // existence below comes from minimising.
    ASSERT_FALSE(std::filesystem::exists(stamp));

    window.setWindowStates(Qt::WindowMinimized);
    ASSERT_TRUE(std::filesystem::exists(stamp));
    const QByteArray first = contents(stamp);

    // The window is restored first, so that closing it is a second departure from the screen.
    window.setWindowStates(Qt::WindowNoState);
    window.close();
    // The file already exists by now, so only changed contents can show that closing wrote it
    // again.
    EXPECT_NE(contents(stamp), first);
}

}  // namespace
}  // namespace ventaro
