// The trainer object on the app's real Bluetooth central, on a machine without a Bluetooth
// adapter: it must come up showing Bluetooth as off and stay quiet, not crash.

#include <memory>

#include <gtest/gtest.h>

#include <QBluetoothLocalDevice>
#include <QCoreApplication>

#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroBluetoothCentral/PeripheralAddress.h"
#include "VentaroBluetoothCentral/QtBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/QtClock.h"

namespace ventaro {
namespace {

TEST(VentaroDeviceOnQtCentral, WithoutAnAdapterBluetoothShowsAsOff) {
    if (!QBluetoothLocalDevice::allDevices().isEmpty()) GTEST_SKIP() << "a Bluetooth adapter is present";
    InMemoryDefaults defaults;
    UserDefaultsCorrectionStore corrections{defaults};
    QtClock clock;
    VentaroDevice device(std::make_unique<QtBluetoothCentral>(), corrections, defaults, clock);
    QCoreApplication::processEvents();
    EXPECT_EQ(device.status(), VentaroDevice::Status(VentaroDevice::Status::Kind::bluetoothOff));

    device.scan();
    device.reconnect(peripheralIdentifier(QBluetoothAddress(QStringLiteral("C4:7F:51:0A:9B:E2"))), "Trainer");
    QCoreApplication::processEvents();
    EXPECT_EQ(device.status(), VentaroDevice::Status(VentaroDevice::Status::Kind::bluetoothOff));
    EXPECT_EQ(device.deviceID(), std::nullopt);

    device.disconnect();
    QCoreApplication::processEvents();
    EXPECT_EQ(device.status(), VentaroDevice::Status(VentaroDevice::Status::Kind::bluetoothOff));
}

}  // namespace
}  // namespace ventaro
