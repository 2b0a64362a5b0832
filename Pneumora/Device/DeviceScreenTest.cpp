// The device screen in the app's window with a scripted trainer and oximeter: More → Device idle,
// scanning and streaming, the oximeter connected, the probe and the Bluetooth services list, each
// saved as a picture for review.

#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroBluetooth/ScriptedTrainer.h"

namespace ventaro {
namespace {

using namespace fixtures;

// Looks items up below the More tab's stack, so the tests depend on the object names set in QML;
// renaming one there breaks the lookup here.
class DeviceScreenTest : public ScreenFixture {
protected:
    QQuickItem* more() { return stack(QStringLiteral("more")); }
    QQuickItem* item(const QString& name) { return findItem(more(), name); }
    // The tab is switched and settled before the row is looked up and clicked, as the click needs
    // the row laid out on the visible tab.
    void openDevice() {
        app->router().setTab(AppTab::more);
        settle();
        click(findItem(more(), QStringLiteral("moreRow_DeviceScreen")));
    }
};

TEST_F(DeviceScreenTest, ConnectScansAndTheTrainerStreamsOnTheScreen) {
    // This test uses the firmware 1 trainer, while the model's tests use firmware 2, so both kinds
    // are taken to streaming.
    trainerCentral->addPeripheral(ScriptedTrainer::firmware1(trainerID));
    trainerCentral->setState(CentralState::poweredOn);
    clock.runPosted();
    openDevice();
    EXPECT_EQ(title(QStringLiteral("more")), "Device");
    EXPECT_EQ(text(item(QStringLiteral("statusText"))), "Not connected");
    EXPECT_EQ(text(item(QStringLiteral("pressureReadout"))), "–");
    // The section exists but is hidden while idle, so the lookup still finds it and only its
    // visibility changes.
    EXPECT_FALSE(item(QStringLiteral("actionsSection"))->isVisible());
    grab(QStringLiteral("device-idle"));

    click(item(QStringLiteral("connectButton")));
    // Read before the posted work runs. The scan's result waits in that queue, so the scanning
    // state holds long enough to be checked and pictured.
    EXPECT_EQ(text(item(QStringLiteral("statusText"))), "Looking for your trainer…");
    grab(QStringLiteral("device-scanning"));

    clock.runPosted();
    settle();
    EXPECT_EQ(text(item(QStringLiteral("statusText"))), "Streaming");
    EXPECT_EQ(text(item(QStringLiteral("connectButton"))), "Disconnect");
    for (int i = 0; i < 60; ++i) {
        // A triangle wave for the chart: the first argument climbs from 1000 to 1010 over i = 0 to
        // 10, then falls to 1001 at i = 19, and repeats every 20. For example, i = 5 and i = 15
        // both give 1005. Sixty readings make three waves.
        send(1000 + (i % 20 < 10 ? i % 10 : 10 - i % 10), 1);
        // Settling after each reading lets the screen work between readings; the chart takes only
        // the latest one per display frame, so readings sent in one burst would merge into a
        // single point.
        settle();
    }
    EXPECT_THAT(text(item(QStringLiteral("pressureReadout"))).toStdString(), ::testing::EndsWith(" hPa"));
    EXPECT_FALSE(item(QStringLiteral("pressureLine"))->property("points").value<QList<QPointF>>().isEmpty());
    EXPECT_TRUE(item(QStringLiteral("actionsSection"))->isVisible());
    grab(QStringLiteral("device-streaming"));
    scrollToEnd(item(QStringLiteral("deviceScroll")));
    grab(QStringLiteral("device-streaming-actions"));
    // The same streaming page is pictured at desktop size, then the window goes back to 390 by 844
    // so that the remaining steps and pictures use the phone layout.
    window->resize(1280, 800);
    settle();
    grab(QStringLiteral("device-streaming-desktop"), QSize(1280, 800));
    window->resize(390, 844);
    settle();

    click(item(QStringLiteral("servicesLink")));
    EXPECT_EQ(title(QStringLiteral("more")), "Bluetooth services");
    grab(QStringLiteral("device-services"));
    click(item(QStringLiteral("copyServicesButton")));
    // The copied text has no line feed after its last entry, so the number of lines is the line
    // feeds plus one and must equal the trainer's table size.
    EXPECT_EQ(QGuiApplication::clipboard()->text().count('\n') + 1,
              static_cast<qsizetype>(app->device().gattTable().size()));
}

TEST_F(DeviceScreenTest, TheOximeterSectionConnectsTheAppsOximeterAndShowsItsValues) {
    // The oximeter has a central of its own; the trainer's is not touched in this test.
    oximeterCentral->addPeripheral(ScriptedOximeter::peripheral(oximeterID));
    oximeterCentral->setState(CentralState::poweredOn);
    clock.runPosted();
    openDevice();
    EXPECT_EQ(text(item(QStringLiteral("oximeterStatus"))), "Not connected");
    EXPECT_FALSE(item(QStringLiteral("oximeterLive"))->isVisible());

    click(item(QStringLiteral("oximeterButton")));
    clock.runPosted();
    settle();
    ASSERT_TRUE(app->oximeter().isConnected());
    for (int i = 0; i < 5; ++i) {
        // The first packet value runs from 70 to 74 and the posted work runs after each packet, so
        // the strip must end on the last value, 74.
        oximeterCentral->notify(oximeterID, ScriptedOximeter::dataCharacteristic(),
                                ScriptedOximeter::readingPacket(static_cast<std::uint8_t>(70 + i), 97, 45));
        clock.runPosted();
    }
    settle();
    // The value is searched for inside strip 0, not on the whole page, which ties the check to
    // that strip.
    EXPECT_EQ(text(findItem(item(QStringLiteral("oximeterStrip_0")), QStringLiteral("oximeterValue"))), "74");
    EXPECT_THAT(text(item(QStringLiteral("oximeterStatus"))).toStdString(), ::testing::StartsWith("Connected"));
    EXPECT_EQ(text(item(QStringLiteral("oximeterButton"))), "Disconnect");
    EXPECT_TRUE(item(QStringLiteral("oximeterLive"))->isVisible());
    grab(QStringLiteral("device-oximeter"));

    // The same button now disconnects, since its action follows the connection state just as its
    // label does.
    click(item(QStringLiteral("oximeterButton")));
    clock.runPosted();
    settle();
    EXPECT_FALSE(app->oximeter().isConnected());
    EXPECT_EQ(text(item(QStringLiteral("oximeterButton"))), "Connect");
}

// The trainer section and the oximeter panel name one cause with one text.
TEST_F(DeviceScreenTest, WithoutAnAdapterBothDevicesSayTheSame) {
    trainerCentral->setState(CentralState::unsupported);
    oximeterCentral->setState(CentralState::unsupported);
    clock.runPosted();
    openDevice();
    const QString status = text(item(QStringLiteral("statusText")));
    EXPECT_TRUE(status.startsWith("No Bluetooth adapter found.")) << status.toStdString();
    EXPECT_EQ(text(item(QStringLiteral("oximeterStatus"))), status);
    // Connect stays visible without an adapter because pressing it looks for one again.
    EXPECT_TRUE(visible(item(QStringLiteral("connectButton"))));
    grab(QStringLiteral("device-no-adapter"));
}

// Unlike a missing adapter, Bluetooth that is switched off leaves no button: the item is still
// found on the page but is not visible.
TEST_F(DeviceScreenTest, WithBluetoothOffThereIsNoConnectButton) {
    trainerCentral->setState(CentralState::poweredOff);
    clock.runPosted();
    openDevice();
    EXPECT_EQ(text(item(QStringLiteral("statusText"))), "Bluetooth is off");
    EXPECT_FALSE(item(QStringLiteral("connectButton"))->isVisible());
}

}  // namespace
}  // namespace ventaro
