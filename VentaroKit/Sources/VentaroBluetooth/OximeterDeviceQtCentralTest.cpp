// The oximeter object on the app's real Bluetooth central, on a machine without a Bluetooth
// adapter: it must come up showing Bluetooth as off, and neither a scan nor the automatic
// reconnection to a remembered oximeter may crash or leave that state.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QBluetoothLocalDevice>
#include <QCoreApplication>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetoothCentral/PeripheralAddress.h"
#include "VentaroBluetoothCentral/QtBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/QtClock.h"

namespace ventaro {
namespace {

TEST(OximeterDeviceOnQtCentral, WithoutAnAdapterBluetoothShowsAsOff) {
    if (!QBluetoothLocalDevice::allDevices().isEmpty()) GTEST_SKIP() << "a Bluetooth adapter is present";
    InMemoryDefaults defaults;
    const QUuid remembered = peripheralIdentifier(QBluetoothAddress(QStringLiteral("D8:A1:2C:00:41:7E")));
    defaults.set("oximeterID", remembered.toString(QUuid::WithoutBraces).toUpper().toStdString());
    defaults.set("oximeterName", std::string("BerryMed"));
    QtClock clock;
    OximeterDevice oximeter(std::make_unique<QtBluetoothCentral>(), defaults, clock);
    QCoreApplication::processEvents();
    const OximeterDevice::Status off(OximeterDevice::Status::Kind::bluetoothOff);
    EXPECT_EQ(oximeter.status(), off);

    oximeter.setAutoConnect(true);
    oximeter.scan();
    QCoreApplication::processEvents();
    EXPECT_EQ(oximeter.status(), off);
    EXPECT_EQ(oximeter.deviceID(), std::nullopt);

    oximeter.disconnect();
    oximeter.forget();
    QCoreApplication::processEvents();
    EXPECT_EQ(oximeter.status(), off);
}

}  // namespace
}  // namespace ventaro
