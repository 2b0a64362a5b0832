/*
 * Checks the panel model in three ways: its static text functions alone, the model on a scripted
 * oximeter, and a QML window that draws it. The fixture supplies the device, a manual clock and
 * helpers that connect the device and send readings. Work that the scripted Bluetooth side posts
 * runs when the clock is told to, so a test runs it before it looks at the result. No real device
 * or waiting time is needed for the readings.
 */
#include "VentaroUI/OximeterPanelModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using Kind = OximeterDeviceStatus::Kind;

TEST(OximeterPanelTexts, StatusByState) {
    const std::optional<std::string> name = "BerryMed";
    // Only the failed state brings its own message; the other kinds convert to a status directly.
    EXPECT_EQ(OximeterPanelModel::statusText(OximeterDeviceStatus::failed("The oximeter did not connect."), name),
              "The oximeter did not connect.");
    // No central state is passed, so the default, powered off, chooses this text.
    EXPECT_EQ(OximeterPanelModel::statusText(Kind::bluetoothOff, name), "Bluetooth is off");
    EXPECT_EQ(OximeterPanelModel::statusText(Kind::idle, name), "Not connected");
    EXPECT_EQ(OximeterPanelModel::statusText(Kind::scanning, name),
              "Looking for an oximeter. Switch it on with a finger in it…");
    EXPECT_EQ(OximeterPanelModel::statusText(Kind::connecting, name), "Connecting…");
    EXPECT_EQ(OximeterPanelModel::statusText(Kind::connected, name), "Connected to BerryMed");
    EXPECT_EQ(OximeterPanelModel::statusText(Kind::connected, std::nullopt), "Connected");
    EXPECT_EQ(OximeterPanelModel::statusText(Kind::waiting, name),
              "The oximeter is off. It reconnects when it is on again.");
}

TEST(OximeterPanelTexts, ValuesWithTheirDecimals) {
    EXPECT_EQ(OximeterPanelModel::valueText(72, 0), "72");
    EXPECT_EQ(OximeterPanelModel::valueText(97, 0), "97");
    EXPECT_EQ(OximeterPanelModel::valueText(12, 1), "12.0");
    EXPECT_EQ(OximeterPanelModel::valueText(1.5, 1), "1.5");
    EXPECT_EQ(OximeterPanelModel::valueText(std::nullopt, 0), "–");
    // NaN is a value that is present, so it needs a check of its own beside the empty optional.
    EXPECT_EQ(OximeterPanelModel::valueText(std::nan(""), 1), "–");
}

// The base class is built first, so its oximeter exists when the constructor hands it to the
// panel; the panel is also destroyed before it.
class OximeterPanelModelTest : public TrainingControllerFixture {
protected:
    OximeterPanelModelTest() { panel.setOximeter(oximeter.get()); }

    // Index 0 is pulse, 1 is SpO₂ and 2 is perfusion.
    QVariantMap strip(int index) const { return panel.strips().at(index).toMap(); }
    std::vector<QString> values() const {
        std::vector<QString> texts;
        for (const QVariant& strip : panel.strips()) texts.push_back(strip.toMap().value("valueText").toString());
        return texts;
    }

    OximeterPanelModel panel;
};

TEST_F(OximeterPanelModelTest, IdleOffersConnectAndConnectScans) {
    EXPECT_EQ(panel.statusText(), "Not connected");
    EXPECT_EQ(panel.buttonText(), "Connect");
    EXPECT_FALSE(panel.isConnected());
    EXPECT_FALSE(panel.showsHint());
    panel.pressButton();
    // The scan only starts the connection; the posted steps have to run before the device reports
    // it.
    clock.runPosted();
    EXPECT_TRUE(oximeter->isConnected());
    EXPECT_EQ(panel.statusText(), "Connected to BerryMed");
    EXPECT_EQ(panel.buttonText(), "Disconnect");
}

// Being connected and having values are separate states: the three strips exist already, with
// dashes, a muted colour and no points.
TEST_F(OximeterPanelModelTest, ConnectedWithoutAReadingShowsTheHintAndDashes) {
    connectOximeter();
    EXPECT_TRUE(panel.showsHint());
    EXPECT_THAT(values(), ElementsAre("–", "–", "–"));
    EXPECT_EQ(strip(0).value("accessibleValue").toString(), "no reading");
    EXPECT_EQ(strip(0).value("color").toString(), "secondary");
    EXPECT_TRUE(strip(0).value("points").value<QList<QPointF>>().isEmpty());
    EXPECT_TRUE(panel.waveform().isEmpty());
}

TEST_F(OximeterPanelModelTest, ReadingsFillTheStripsOverTheLastTwoMinutes) {
    connectOximeter();
    sendPulse(70, 97, 24);
    clock.advance(60);
    // The perfusion argument counts tenths, so 120 is shown as "12.0".
    sendPulse(72, 96, 120);
    EXPECT_FALSE(panel.showsHint());
    EXPECT_THAT(values(), ElementsAre("72", "96", "12.0"));
    EXPECT_EQ(strip(0).value("caption").toString(), "Pulse bpm");
    EXPECT_EQ(strip(1).value("accessibleValue").toString(), "96 %");
    EXPECT_EQ(strip(1).value("color").toString(), "blue");
    // The clock moved 60 s between the readings. The first therefore lies at -60 and the newest at
    // the right edge, 0.
    EXPECT_THAT(strip(0).value("points").value<QList<QPointF>>(), ElementsAre(QPointF(-60, 70), QPointF(0, 72)));
    EXPECT_EQ(strip(0).value("xDomain").value<ChartDomain>(), (ChartDomain{-120, 0}));
    // The per-cent strips start at zero, the pulse strip fits its data.
    EXPECT_EQ(strip(1).value("yDomain").value<ChartDomain>().lower, 0);
    // The values 70 and 72 with the smallest margin of 1 give a lower bound of 69, well above the
    // 50 of an empty strip.
    EXPECT_GT(strip(0).value("yDomain").value<ChartDomain>().lower, 50);
}

TEST_F(OximeterPanelModelTest, DisconnectLeavesItIdle) {
    connectOximeter();
    // The button reads "Disconnect" at this point, so the same call that scanned in the idle state
    // now gives the device up.
    panel.pressButton();
    clock.runPosted();
    EXPECT_EQ(panel.statusText(), "Not connected");
    EXPECT_EQ(panel.buttonText(), "Connect");
    EXPECT_FALSE(panel.isConnected());
    EXPECT_EQ(panel.lastOximeterNote(), "");  // the device still has the name
}

TEST_F(OximeterPanelModelTest, ANewStartNotesTheLastOximeterUntilOneConnects) {
    connectOximeter();
    // Stands for a new start of the app: it shares the stored defaults, where the first device
    // left its name, but has no current name itself. It is destroyed before the panel, whose
    // guarded pointer then becomes null.
    OximeterDevice restarted(std::make_unique<ScriptedBluetoothCentral>(clock), defaults, clock);
    panel.setOximeter(&restarted);
    EXPECT_EQ(panel.statusText(), "Bluetooth is off");
    EXPECT_EQ(panel.buttonText(), "");
    EXPECT_EQ(panel.lastOximeterNote(), "Last oximeter: BerryMed. It connects by itself when it is on.");
}

TEST_F(OximeterPanelModelTest, TheSwitchWritesAutoConnect) {
    // The test flips whatever is stored, so it does not depend on the default of the switch.
    const bool before = oximeter->autoConnect();
    panel.setAutoConnect(!before);
    EXPECT_EQ(oximeter->autoConnect(), !before);
    EXPECT_EQ(panel.autoConnect(), !before);
}

TEST_F(OximeterPanelModelTest, WithoutADeviceItShowsNothing) {
    // Replaces the device that the fixture's constructor has set, so this also covers letting go
    // of a device.
    panel.setOximeter(nullptr);
    EXPECT_EQ(panel.statusText(), "");
    EXPECT_EQ(panel.buttonText(), "");
    EXPECT_TRUE(panel.strips().isEmpty());
    panel.pressButton();  // nothing to do
}

// Draws the same window idle and then connected, saves a picture of each, and fails on any QML
// warning gathered on the way.
TEST_F(OximeterPanelModelTest, ThePanelDrawsTheLiveValues) {
    useAppStyle();
    // Declared before the engine, so it outlives the engine and everything the engine reports.
    QmlWarnings warnings;
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(VENTARO_TEST_DATA "/OximeterGallery.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The oximeter is passed as an initial property, so it is set before the bindings are first
    // evaluated. The caller owns the created window, hence the unique_ptr.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{"oximeter", QVariant::fromValue<QObject*>(oximeter.get())}})));
    ASSERT_NE(window, nullptr);
    // The window must be on screen before its picture can be taken.
    ASSERT_TRUE(waitUntil([&] { return window->isExposed(); }));
    QQuickItem* root = window->contentItem();
    EXPECT_EQ(findItem(root, QStringLiteral("oximeterStatus"))->property("text").toString(), "Not connected");
    EXPECT_FALSE(findItem(root, QStringLiteral("oximeterLive"))->isVisible());
    EXPECT_FALSE(savePicture(*window, QStringLiteral("gallery"), QStringLiteral("oximeter-idle")).isNull());

    connectOximeter();
    // One reading a second for 90 s: pulse runs through 66 to 72, oxygen drops from 97 to 96 at
    // second 45, and perfusion runs from 2.0 to 2.8.
    for (int second = 0; second < 90; ++second) {
        clock.advance(1);
        sendPulse(std::uint8_t(66 + second % 7), std::uint8_t(97 - second / 45), std::uint8_t(20 + second % 9));
    }
    std::vector<std::uint8_t> wave;
    // A sawtooth that repeats every 10 samples between 10 and 73, so it stays below the chart's
    // top of 90.
    for (int i = 0; i < 200; ++i) wave.push_back(std::uint8_t(10 + (i * 7) % 70));
    oximeterCentral->notify(oximeterID, ScriptedOximeter::dataCharacteristic(), ScriptedOximeter::waveformPacket(wave));
    clock.runPosted();
    // The condition is never true, so this waits the full time and lets the window draw the new
    // values.
    waitUntil([] { return false; }, 100);
    EXPECT_TRUE(findItem(root, QStringLiteral("oximeterLive"))->isVisible());
    EXPECT_FALSE(findItem(root, QStringLiteral("oximeterHint"))->isVisible());
    EXPECT_EQ(findItems(root, QStringLiteral("oximeterStrip_")).size(), 3u);
    EXPECT_TRUE(findItem(root, QStringLiteral("oximeterPulseWave"))->isVisible());
    EXPECT_FALSE(savePicture(*window, QStringLiteral("gallery"), QStringLiteral("oximeter-connected")).isNull());
    EXPECT_THAT(warnings.messages(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace ventaro
