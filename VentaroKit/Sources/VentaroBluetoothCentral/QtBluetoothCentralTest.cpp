/*
 * Exercises the central on a machine without an adapter, where its behaviour can be predicted;
 * both tests are skipped where one exists. The delegate is a strict mock, so a callback that was
 * not expected fails the test. Reports are queued, so the tests run the event loop by hand and can
 * set an expectation after the calls that cause the report.
 */
#include "VentaroBluetoothCentral/QtBluetoothCentral.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "VentaroBluetoothCentral/PeripheralAddress.h"

namespace ventaro {
namespace {

using ::testing::_;
using ::testing::AnyOf;

class MockDelegate : public BluetoothCentralDelegate {
public:
    virtual ~MockDelegate() = default;  // StrictMock derives from it
    MOCK_METHOD(void, centralStateChanged, (CentralState), (override));
    MOCK_METHOD(void, centralWillRestore, (const std::vector<BluetoothPeripheral>&), (override));
    MOCK_METHOD(void, peripheralDiscovered, (const BluetoothPeripheral&, const Advertisement&), (override));
    MOCK_METHOD(void, scanFailed, (const BluetoothError&), (override));
    MOCK_METHOD(void, peripheralConnected, (const QUuid&), (override));
    MOCK_METHOD(void, peripheralFailedToConnect, (const QUuid&, const std::optional<BluetoothError>&),
                (override));
    MOCK_METHOD(void, peripheralDisconnected, (const QUuid&, const std::optional<BluetoothError>&),
                (override));
    MOCK_METHOD(void, servicesDiscovered,
                (const QUuid&, const std::vector<BluetoothUUID>&, const std::optional<BluetoothError>&),
                (override));
    MOCK_METHOD(void, characteristicsDiscovered,
                (const QUuid&, const BluetoothUUID&, const std::vector<GATTCharacteristic>&,
                 const std::optional<BluetoothError>&),
                (override));
    MOCK_METHOD(void, valueUpdated,
                (const QUuid&, const GATTCharacteristic&, const std::optional<CharacteristicValue>&,
                 const std::optional<BluetoothError>&),
                (override));
};

// The build machines have no Bluetooth radio; where one exists its state is not ours to predict.
bool hasAdapter() {
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

TEST(QtBluetoothCentral, WithoutAnAdapterItReportsItsStateOnceAndIgnoresRequests) {
    if (hasAdapter()) GTEST_SKIP() << "a Bluetooth adapter is present";
    ::testing::StrictMock<MockDelegate> delegate;
    QtBluetoothCentral central;
    // The constructor has already queued its state report, which still arrives because the
    // delegate is looked up at delivery.
    central.setDelegate(&delegate);
    // The state can be read before the event loop has run.
    EXPECT_THAT(central.state(), AnyOf(CentralState::unsupported, CentralState::poweredOff));

    // Requests are ignored while Bluetooth is unusable; nothing answers them.
    const QUuid trainer = peripheralIdentifier(QBluetoothAddress(QStringLiteral("C4:7F:51:0A:9B:E2")));
    const GATTCharacteristic pressure{*BluetoothUUID::fromString("180D"), *BluetoothUUID::fromString("2A37"),
                                      CharacteristicProperty::notify};
    // While the state is unsupported, each scan looks for an adapter again. Finding none leaves
    // the state as it was, so no second report is queued.
    central.scan({});
    central.scan({*BluetoothUUID::fromString("180D")});
    central.stopScan();
    // No scan has seen this identifier, so only a valid adapter could vouch for it.
    EXPECT_EQ(central.knownPeripheral(trainer), std::nullopt);
    // Outside the powered-on state connect returns before it looks the peripheral up, so not even
    // the unknown-peripheral failure is reported. No link is made, and the requests below find
    // nothing to act on.
    central.connect(trainer);
    central.discoverServices(trainer, {});
    central.discoverCharacteristics(trainer, pressure.service, {});
    central.readValue(trainer, pressure);
    central.setNotifyValue(trainer, pressure, true);
    central.cancelConnection(trainer);

    // The state arrives later, through the event loop, and only once.
    EXPECT_CALL(delegate, centralStateChanged(central.state())).Times(1);
    // The first pass delivers the report; the second would bring out one queued during the first,
    // which Times(1) rejects.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(QtBluetoothCentral, AReportIsDroppedWhenTheCentralIsGoneFirst) {
    if (hasAdapter()) GTEST_SKIP() << "a Bluetooth adapter is present";
    ::testing::StrictMock<MockDelegate> delegate;
    {
        QtBluetoothCentral central;
        central.setDelegate(&delegate);
    }
    // The constructor queued a state report, but its receiver was destroyed with the central at
    // the end of the block, and Qt discards such calls.
    EXPECT_CALL(delegate, centralStateChanged(_)).Times(0);
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace ventaro
