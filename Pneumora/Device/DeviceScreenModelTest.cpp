// The device screen's model on a scripted central: no adapter, scan → connect → streaming, the
// manual disconnect that pauses the automatic connect and the Connect that lifts the pause, the
// formula, the drift measured again, the probe, the services and their copied text, the chart.

#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Device/DeviceScreenModel.h"
#include "Pneumora/Device/DeviceServicesText.h"
#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroBluetooth/VentaroDeviceTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;

// Finds a row by its title in the maps the model gives the screen; the first match wins. A missing
// row gives "<no row>", which differs from the "–" of a row that is there but has no value, so a
// test can tell the two apart.
QString value(const QVariantList& rows, const QString& title) {
    for (const QVariant& row : rows)
        if (row.toMap().value("title").toString() == title) return row.toMap().value("value").toString();
    return QStringLiteral("<no row>");
}

// Runs the model against the real device object and automatic connect on a scripted central, so
// each test drives it by central events and model calls and then reads back the texts the screen
// would show.
class DeviceScreenModelTest : public VentaroDeviceFixture {
protected:
    // Brings the trainer to streaming through the model's own Connect, not through the device, so
    // a test that calls this has also lifted the automatic connect's pause. The peripheral is
    // added before the scan starts so that the scan can find it. A failed ASSERT_EQ leaves only
    // this helper.
    void connectTrainer() {
        central->addPeripheral(ScriptedTrainer::firmware2(proID));
        powerOn();
        settle();
        model.connectOrDisconnect();
        settle();
        ASSERT_EQ(model.statusText(), "Streaming");
    }

    // The order of these three members matters: services holds references to autoConnect and the
    // model is built from services, so each must be made after the one it uses and destroyed
    // before it.
    AutoConnect autoConnect{*device, defaults, clock};
    DeviceServices services{*device, autoConnect, defaults};
    DeviceScreenModel model{services};
};

TEST_F(DeviceScreenModelTest, WithoutAnAdapterTheStatusSaysSo) {
    central->setState(CentralState::unsupported);
    settle();
    EXPECT_THAT(model.statusText().toStdString(), ::testing::StartsWith("No Bluetooth adapter found."));
    // Connect looks for an adapter again, so one plugged in later needs no restart.
    EXPECT_EQ(model.connectLabel(), "Connect");
    // The request count is compared before anything settles, so the scan has to be asked for
    // inside the call itself, even though the central still reports no adapter.
    const auto before = central->requests().size();
    model.connectOrDisconnect();
    ASSERT_EQ(central->requests().size(), before + 1);
    EXPECT_EQ(central->requestLog().back(), "scan");
    // An adapter that turns up later passes through off and then on. The earlier Connect does not
    // carry over: once powered on, the status is "Not connected" and Connect is offered again.
    central->setState(CentralState::poweredOff);
    settle();
    EXPECT_EQ(model.statusText(), "Bluetooth is off");
    powerOn();
    settle();
    EXPECT_EQ(model.statusText(), "Not connected");
    EXPECT_EQ(model.connectLabel(), "Connect");
    EXPECT_EQ(model.pressureText(), "–");
    EXPECT_EQ(value(model.identityRows(), "Device"), "–");
    EXPECT_FALSE(model.showsActions());
}

// A scan that stops on an error says why and offers Connect again, rather than looking for ever.
TEST_F(DeviceScreenModelTest, AFailedScanIsReportedAndConnectIsOfferedAgain) {
    powerOn();
    settle();
    // No peripheral was added, so this scan finds nothing and stays in the looking state until the
    // test makes it fail.
    model.connectOrDisconnect();
    settle();
    ASSERT_EQ(model.statusText(), "Looking for your trainer…");
    central->failScan(BluetoothError{"The search for devices stopped."});
    settle();
    // The error's own text becomes the status word for word.
    EXPECT_EQ(model.statusText(), "The search for devices stopped.");
    EXPECT_EQ(model.connectLabel(), "Connect");
    model.connectOrDisconnect();
    settle();
    EXPECT_EQ(model.statusText(), "Looking for your trainer…");
}

TEST_F(DeviceScreenModelTest, ConnectScansAndTheTrainerStreamsWithItsRows) {
    // Pausing first gives the check after connecting a meaning: the pause can be gone only because
    // Connect lifted it.
    autoConnect.setPausedByUser(true);
    connectTrainer();
    EXPECT_FALSE(autoConnect.pausedByUser());
    EXPECT_EQ(model.connectLabel(), "Disconnect");
    const QVariantList rows = model.identityRows();
    EXPECT_EQ(value(rows, "Device"), "Ventaro Pro 0007");
    EXPECT_EQ(value(rows, "Firmware"), "2.0.7");
    EXPECT_EQ(value(rows, "Protocol"), "2");
    EXPECT_EQ(value(rows, "Calibration"), "46372, 43981, 29059, 27842, 31553, 28165");
    EXPECT_TRUE(model.showsFormula());
    EXPECT_EQ(model.formulaIndex(), 0);
    EXPECT_THAT(DeviceScreenModel::formulaTitles(),
                ::testing::ElementsAre("Sensor datasheet (new Ventaro app)", "Ventaro Legacy with drift factor"));
    // With the datasheet formula the drift row is left out altogether, not shown with a dash, and
    // the offer to measure again is missing with it.
    EXPECT_EQ(value(model.measurementRows(), "Drift factor"), "<no row>");
    EXPECT_NE(value(model.measurementRows(), "Flow table"), "–");
    EXPECT_TRUE(model.showsActions());
    EXPECT_FALSE(model.showsRemeasure());
    EXPECT_EQ(model.probeButtonText(), "Read unknown characteristics");
    EXPECT_THAT(model.servicesLinkText().toStdString(), ::testing::StartsWith("Bluetooth services ("));
}

TEST_F(DeviceScreenModelTest, DisconnectingByHandPausesTheAutomaticConnect) {
    connectTrainer();
    model.connectOrDisconnect();
    settle();
    EXPECT_TRUE(autoConnect.pausedByUser());
    EXPECT_EQ(model.statusText(), "Not connected");
    // The rows stay after a disconnect but fall back to "–", so nothing read from the last
    // connection is still shown.
    EXPECT_EQ(value(model.identityRows(), "Firmware"), "–");
    EXPECT_EQ(value(model.identityRows(), "Protocol"), "–");
    EXPECT_EQ(value(model.measurementRows(), "Flow table"), "–");

    model.connectOrDisconnect();  // a scan lifts the pause
    // Checked without settling: the pause is lifted and the status changes within the call, before
    // the scan has found anything.
    EXPECT_FALSE(autoConnect.pausedByUser());
    EXPECT_EQ(model.statusText(), "Looking for your trainer…");
}

TEST_F(DeviceScreenModelTest, TheLegacyFormulaMeasuresDriftAndCanMeasureItAgain) {
    // A factor stored under this trainer's ID before it connects is what the legacy formula later
    // shows. The test sends no pressure readings, so 0.5000 cannot come from a measurement.
    corrections.save(0.5, proID);
    connectTrainer();
    int changes = 0;
    // Counts the signal that QML bindings such as formulaIndex listen to. It is checked before
    // settling, so the setter has to emit it itself.
    QObject::connect(&model, &DeviceScreenModel::changed, [&] { ++changes; });
    model.setFormulaIndex(1);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(model.formulaIndex(), 1);
    EXPECT_EQ(defaults.text("pressureFormula"), "ventaroLegacy");
    settle();
    EXPECT_EQ(value(model.measurementRows(), "Drift factor"), "0.5000");
    ASSERT_TRUE(model.showsRemeasure());
    model.remeasureDrift();
    // Measuring again replaces the streaming status at once and hides its own button, so it cannot
    // be started twice from the screen.
    EXPECT_EQ(model.statusText(), "Measuring sensor drift. Keep the trainer still and do not breathe into it…");
    EXPECT_FALSE(model.showsRemeasure());
}

TEST_F(DeviceScreenModelTest, TheProbeShowsItsRowsFromTheCharacteristicsValues) {
    connectTrainer();
    EXPECT_FALSE(model.hasProbe());
    model.toggleProbe();
    settle();
    ASSERT_TRUE(model.hasProbe());
    EXPECT_EQ(model.probeButtonText(), "Stop reading");
    // Three little-endian 32-bit numbers: 10 27 00 00 is 0x2710 = 10000 Pa, or 100.00 hPa; C4 09
    // 00 00 is 0x09C4 = 2500 hundredths, or 25.00 °C; 07 00 00 00 is index 7. The decoded row
    // below shows these values, while the raw row keeps the bytes in the order they arrived.
    ASSERT_TRUE(central->notify(proID, GATT::pressureCalculatedData, {0x10, 0x27, 0, 0, 0xC4, 0x09, 0, 0, 7, 0, 0, 0}));
    const QVariantMap first = model.probeRows()[0].toMap();
    EXPECT_EQ(first.value("bytes").toString(), "10 27 00 00 C4 09 00 00 07 00 00 00");
    EXPECT_EQ(first.value("count").toString(), "1 updates");
    // A characteristic that has sent nothing shows an empty count rather than "0 updates".
    EXPECT_EQ(model.probeRows()[1].toMap().value("count").toString(), "");
    EXPECT_EQ(value(model.probeValues(), "AF03 read as Pa, centi-°C, index"), "100.00 hPa · 25.00 °C · index 7");
    model.toggleProbe();
    settle();
    EXPECT_FALSE(model.hasProbe());
    EXPECT_EQ(model.probeButtonText(), "Read unknown characteristics");
}

TEST_F(DeviceScreenModelTest, TheServicesListAndItsCopiedText) {
    connectTrainer();
    const auto& table = device->gattTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(model.servicesLinkText(), QString("Bluetooth services (%1)").arg(table.size()));
    EXPECT_EQ(model.serviceRows().size(), static_cast<qsizetype>(table.size()));
    // Known text is put on the clipboard first, so a copy that did nothing would leave "before"
    // and fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    model.copyServices();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), DeviceServicesText::copyText(table));
    // Line feeds only separate entries, so a table of n entries holds n - 1 of them.
    EXPECT_EQ(copied.count('\n'), static_cast<qsizetype>(table.size()) - 1);
}

TEST_F(DeviceScreenModelTest, TheChartTakesTheLatestReadingOncePerFrame) {
    connectTrainer();
    model.sampleFrame();
    EXPECT_TRUE(model.chartPoints().isEmpty());  // no reading yet
    const auto send = [&] {
        // Time moves 50 ms before each reading so that the two do not fall on the same instant;
        // the model remembers the timestamp of the reading it last took.
        clock.advance(0.05);
        central->notify(proID, GATT::pressureRawData, {0x80, 0x8D, 0x5B, 0, 0x40, 0x40, 0x7B, 0, 0, 0});
    };
    send();
    send();  // two readings between two frames: one point
    model.sampleFrame();
    model.sampleFrame();  // nothing new
    EXPECT_EQ(model.chartPoints().size(), 1);
    // Samples are numbered by what the chart took, not by what the trainer sent: two readings
    // arrived, one was taken, and its number is 1.
    EXPECT_EQ(model.chartPoints()[0].x(), 1);
    EXPECT_NE(model.pressureText(), "–");
    EXPECT_THAT(model.pressureText().toStdString(), ::testing::EndsWith(" hPa"));
}

TEST_F(DeviceScreenModelTest, TheAutomaticConnectSwitchIsKeptAndStartsAtOnce) {
    // The switch is on when nothing has been stored yet.
    EXPECT_TRUE(model.autoConnect());
    model.setAutoConnect(false);
    EXPECT_EQ(defaults.boolean("autoConnect"), false);
    // The trainer's ID is stored by hand because this test never connects through Connect; it
    // tells the automatic connect which trainer to look for.
    defaults.set(AutoConnect::trainerIDKey, proID.toString(QUuid::WithoutBraces).toStdString());
    central->addPeripheral(ScriptedTrainer::firmware2(proID));
    powerOn();
    settle();
    autoConnect.start();
    // Starting with the switch off leaves the trainer alone although it is known, present and
    // powered on.
    EXPECT_EQ(model.statusText(), "Not connected");
    model.setAutoConnect(true);
    EXPECT_TRUE(defaults.boolean("autoConnect").value_or(false));
    // Turning the switch on acts within the setter: there is no second start() and no settling
    // before this check.
    EXPECT_NE(model.statusText(), "Not connected");
}

}  // namespace
}  // namespace ventaro
