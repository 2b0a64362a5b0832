// The sync sheet offscreen over the History tab, opened from its menu: looking for devices, a
// device found, another computer asking to sync with its code, and the outcome; at phone and
// desktop widths, saved as pictures under screens/ for review. Any QML warning fails.

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/App/DigitsTestSupport.h"
#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/App/ScreenServicesTestSupport.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroSync/HistorySyncService.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::IsEmpty;

// Loads the whole History tab, so the sheet is made by the screen that owns it, with the services
// it gets there.
constexpr const char* tabSource = R"(
import QtQuick
import Pneumora

TabStack {
    screenTitle: "History"
    screen: Component { HistoryScreen {} }
}
)";

// Puts the History tab with its sync sheet open into a view, over the fixture's discovery and
// manual clock. Tests reach items by object name and let time pass with runUntil() or settle().
class SyncScreenTest : public ScreenServicesFixture {
protected:
    SyncScreenTest() { useAppStyle(); }
    ~SyncScreenTest() override {
        // Checked before the tab is deleted, so messages from the teardown below are not counted.
        EXPECT_THAT(warnings.messages(), IsEmpty());
        // The sheet's service talks to the fixture's network when it stops: it goes first.
        delete root;
        // Objects released with deleteLater() wait for this event. Sending it here removes them
        // while the fixture's network still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void show(QSize size) {
        QQmlComponent component(view.engine());
        component.setData(tabSource, QUrl(QStringLiteral("qrc:/SyncScreenTest.qml")));
        root = qobject_cast<QQuickItem*>(component.create());
        // Null covers both a component that failed to load and a root object that is not an item;
        // only the first fills errorString().
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        // This sets the visual parent, which does not own the item, so the destructor has to
        // delete root.
        root->setParentItem(view.contentItem());
        view.resize(size);
        root->setSize(size);
        view.show();
        ASSERT_TRUE(waitUntil([this] { return view.isExposed(); }));
        QQuickItem* screen = findItem(root, QStringLiteral("historyScreen"));
        ASSERT_NE(screen, nullptr);
        // Opens the sheet through the screen's property, with no click on the menu.
        screen->setProperty("syncing", true);
        settle();
        ASSERT_TRUE(visible(item("nearbySection")));
    }
    void resize(QSize size) {
        view.resize(size);
        // The view did not load root itself and so does not resize it; both need the new size.
        root->setSize(size);
        settle();
    }
    // Lets the network's reports (posted to the manual clock) and the connections run.
    bool runUntil(const std::function<bool()>& done, int milliseconds = 10000) {
        return waitUntil(
            [&] {
                // Time moves before each check, so work due within 0.05 has its chance first. The
                // milliseconds limit goes to waitUntil and is separate from this manual clock.
                clock.advance(0.05);
                return done();
            },
            milliseconds);
    }
    // The condition never holds, so this uses up its 300 ms. It serves checks that something is
    // hidden or gone, where there is no event to wait for.
    void settle() { runUntil([] { return false; }, 300); }
    // Searches from the window's content item, so items placed beside root are found as well as
    // those inside it.
    QQuickItem* item(const char* name) { return findItem(view.contentItem(), QString::fromLatin1(name)); }
    void grab(const QString& name) { EXPECT_FALSE(savePicture(view, QStringLiteral("screens"), name).isNull()); }

    ScopedSharingFolder sharingFolder;
    // Declared before the view and therefore destroyed after it, so it is still there while the
    // view goes.
    QmlWarnings warnings;
    QQuickView view;
    QQuickItem* root = nullptr;
};

TEST_F(SyncScreenTest, TheSheetLooksForDevicesAndListsThoseItFinds) {
    show({390, 844});
    EXPECT_EQ(text(item("syncTitle")), "Sync History");
    EXPECT_TRUE(visible(item("lookingRow")));
    EXPECT_FALSE(visible(item("sessionSection")));
    EXPECT_FALSE(visible(item("problemSection")));
    grab(QStringLiteral("sync-looking-390"));

    // This entry is only listed, never synced with, so nothing has to answer for it.
    const auto kitchen = discovery.registerService("Kitchen iPad", HistorySyncService::serviceType, 9, {});
    ASSERT_TRUE(runUntil([&] { return item("peerRow0") != nullptr; }));
    EXPECT_EQ(text(findItem(item("peerRow0"), QStringLiteral("peerName"))), "Kitchen iPad");
    EXPECT_FALSE(visible(item("lookingRow")));
    discovery.failBrowsers("The network is down.");
    settle();
    EXPECT_EQ(text(findItem(item("problemText"), QStringLiteral("statusText"))),
              "The local network is not available: The network is down.");
    resize({1280, 800});
    grab(QStringLiteral("sync-devices-1280"));

    // Emits the button's signal directly, so the test does not depend on where the button lies at
    // this width.
    QMetaObject::invokeMethod(item("syncDoneButton"), "clicked");
    settle();
    EXPECT_EQ(item("syncModel"), nullptr);
}

// Without the discovery daemon nothing can be found: the sheet says what is missing and does not
// go on looking.
TEST_F(SyncScreenTest, WithoutAvahiTheSheetSaysWhatIsMissingAndStopsLooking) {
    show({390, 844});
    const QString notRunning = QStringLiteral(
        "Avahi, the service that finds other devices on the network, is not running on this computer. Start it, then "
        "try again.");
    // The sheet puts its own prefix before the network's message and shows the rest unchanged, so
    // the advice to start Avahi reaches the user whole.
    discovery.failBrowsers(notRunning.toStdString());
    settle();
    EXPECT_EQ(text(findItem(item("problemText"), QStringLiteral("statusText"))),
              "The local network is not available: " + notRunning);
    EXPECT_FALSE(visible(item("lookingRow")));
    EXPECT_FALSE(visible(item("nearbySection")));  // nothing to list
    grab(QStringLiteral("sync-without-avahi-390"));
    resize({1280, 800});
    grab(QStringLiteral("sync-without-avahi-1280"));

    // The sheet stays open throughout: the problem must give way to the list and the search
    // without a new service.
    discovery.readyBrowsers();  // the daemon answers again
    settle();
    EXPECT_FALSE(visible(item("problemSection")));
    EXPECT_TRUE(visible(item("nearbySection")));
    EXPECT_TRUE(visible(item("lookingRow")));
}

TEST_F(SyncScreenTest, AnotherComputerAsksWithItsCodeAndTheSyncEndsWithWhatWasAdded) {
    show({390, 844});
    test::TemporaryFolder otherFolder;
    ModelContainer otherStore = test::openStore(otherFolder.path() / "history.store");
    HistoryArchive otherHistory;
    // Two entries here and none in the sheet's own store, hence "2 records here and 0 records on
    // the other device" at the end.
    otherHistory.lungTests = {test::lungTestEntry(Date{100}), test::lungTestEntry(Date{200})};
    test::fillStore(otherStore, otherHistory);
    // Shares the sheet's discovery and clock, so a single runUntil() drives both devices. It is
    // declared after its store and folder and so is destroyed before them.
    HistorySyncService other(otherStore.mainContext(), "Kitchen iPad", discovery, clock, QHostAddress::LocalHost);
    other.start();
    ASSERT_TRUE(runUntil([&] { return !other.peers().empty(); }));
    other.sync(other.peers().front());
    ASSERT_TRUE(runUntil([&] { return visible(item("approvalRows")); }));
    EXPECT_EQ(text(item("question")), "Kitchen iPad wants to sync its history with this device.");
    // Compared with the code in the other device's session, since that is what the two users
    // compare.
    EXPECT_EQ(text(item("codeText")), QString::number(other.session()->state().code));
    EXPECT_FALSE(visible(item("nearbySection")));
    grab(QStringLiteral("sync-approval-390"));
    resize({1280, 800});
    grab(QStringLiteral("sync-approval-1280"));

    QMetaObject::invokeMethod(item("acceptButton"), "clicked");
    ASSERT_TRUE(runUntil([&] { return visible(item("outcome")); }));
    EXPECT_EQ(text(findItem(item("outcome"), QStringLiteral("statusText"))),
              "Added 2 records here and 0 records on the other device.");
    EXPECT_EQ(text(item("listButton")), "Sync again");
    resize({390, 844});
    grab(QStringLiteral("sync-finished-390"));
    // Looks in the sheet's own store, so the records are proved to be there and not just reported
    // in the outcome text.
    EXPECT_EQ(context().fetch<LungTestRecord>().size(), 2u);

    QMetaObject::invokeMethod(item("listButton"), "clicked");
    settle();
    EXPECT_TRUE(visible(item("nearbySection")));
}

// In a user's font whose digits differ in width, the pairing code keeps one width per digit.
TEST_F(SyncScreenTest, TheCodeKeepsOneWidthInAnyFont) {
    // Installed before show(), so the sheet's text is laid out with this font from the start.
    const ProportionalDigitsFont font(QStringLiteral(VENTARO_TEST_DATA "/ProportionalDigits.ttf"));
    // If the font were not in use, equal widths could come from the default font and would prove
    // nothing.
    ASSERT_TRUE(font.isInUse());
    show({390, 844});
    test::TemporaryFolder otherFolder;
    ModelContainer otherStore = test::openStore(otherFolder.path() / "history.store");
    HistorySyncService other(otherStore.mainContext(), "Kitchen iPad", discovery, clock, QHostAddress::LocalHost);
    other.start();
    ASSERT_TRUE(runUntil([&] { return !other.peers().empty(); }));
    other.sync(other.peers().front());
    ASSERT_TRUE(runUntil([&] { return visible(item("approvalRows")); }));
    // Makes sure the real code is on screen before its digit widths are judged.
    ASSERT_EQ(text(item("codeText")), QString::number(other.session()->state().code));
    EXPECT_TRUE(hasEqualDigits(item("codeText")));
}

}  // namespace
}  // namespace ventaro
