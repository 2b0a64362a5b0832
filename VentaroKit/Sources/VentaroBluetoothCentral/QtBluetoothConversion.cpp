/*
 * Converts between Qt's Bluetooth values and the app's own, with results that depend on the
 * arguments alone. Identifiers travel as text in both directions, property flags go through a
 * table, and adapter modes and errors are reduced to the few cases the central acts on.
 */
#include "VentaroBluetoothCentral/QtBluetoothConversion.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "VentaroBluetoothCentral/GATTCharacteristic.h"

namespace ventaro {

BluetoothUUID toBluetoothUUID(const QBluetoothUuid& uuid) {
    // Qt's 36-character form is always well formed.
    return BluetoothUUID::fromString(uuid.toString(QUuid::WithoutBraces).toStdString()).value();
}

QBluetoothUuid toQBluetoothUuid(const BluetoothUUID& uuid) {
    const QString text = QString::fromStdString(uuid.toString());
    // The length of the text picks the constructor: 2A37 becomes a 16-bit value, which Qt expands
    // with the Bluetooth base UUID. QUuid::fromString cannot parse the short forms and would give
    // a null UUID.
    if (text.size() == 4) return QBluetoothUuid(static_cast<quint16>(text.toUInt(nullptr, 16)));
    if (text.size() == 8) return QBluetoothUuid(static_cast<quint32>(text.toUInt(nullptr, 16)));
    return QBluetoothUuid(QUuid::fromString(text));
}

std::uint16_t propertyBits(QLowEnergyCharacteristic::PropertyTypes properties) {
    using Flag = QLowEnergyCharacteristic;
    namespace Bit = CharacteristicProperty;
    static constexpr std::array<std::pair<Flag::PropertyType, std::uint16_t>, 8> table = {{
        {Flag::Broadcasting, Bit::broadcast},
        {Flag::Read, Bit::read},
        {Flag::WriteNoResponse, Bit::writeWithoutResponse},
        {Flag::Write, Bit::write},
        {Flag::Notify, Bit::notify},
        {Flag::Indicate, Bit::indicate},
        {Flag::WriteSigned, Bit::signedWrite},
        {Flag::ExtendedProperty, Bit::extended},
    }};
    std::uint16_t bits = 0;
    // Bits add up: Read and Notify give 0x02 | 0x10 = 0x12.
    for (const auto& [flag, bit] : table)
        if (properties.testFlag(flag)) bits = static_cast<std::uint16_t>(bits | bit);
    return bits;
}

QByteArray clientConfiguration(std::uint16_t properties, bool enabled) {
    const bool notifies = (properties & CharacteristicProperty::notify) != 0;
    const bool indicates = (properties & CharacteristicProperty::indicate) != 0;
    // Empty means there is nothing to write, unlike CCCDDisable, which is a real value of two zero
    // bytes.
    if (!notifies && !indicates) return {};
    if (!enabled) return QLowEnergyCharacteristic::CCCDDisable;
    return notifies ? QLowEnergyCharacteristic::CCCDEnableNotification
                    : QLowEnergyCharacteristic::CCCDEnableIndication;
}

CentralState centralState(bool adapterPresent, QBluetoothLocalDevice::HostMode mode) {
    if (!adapterPresent) return CentralState::unsupported;
    // Every mode other than off counts as on, whether connectable or discoverable.
    return mode == QBluetoothLocalDevice::HostPoweredOff ? CentralState::poweredOff : CentralState::poweredOn;
}

BluetoothError bluetoothError(const QString& description, std::string_view fallback) {
    // A description made only of white space counts as none.
    const QString trimmed = description.trimmed();
    return {trimmed.isEmpty() ? std::string(fallback) : trimmed.toStdString()};
}

bool isConnectTimeout(QLowEnergyController::Error error) {
    // There is no default label, so a compiler can warn when Qt adds an error that is not sorted
    // here.
    switch (error) {
        case QLowEnergyController::UnknownRemoteDeviceError:
        case QLowEnergyController::NetworkError:
        case QLowEnergyController::ConnectionError:
        case QLowEnergyController::RemoteHostClosedError:
            return true;
        case QLowEnergyController::NoError:
        case QLowEnergyController::UnknownError:
        case QLowEnergyController::InvalidBluetoothAdapterError:
        case QLowEnergyController::AdvertisingError:
        case QLowEnergyController::AuthorizationError:
        case QLowEnergyController::MissingPermissionsError:
            return false;
    }
    // Reached only by a value not listed above, which is not retried.
    return false;
}

}  // namespace ventaro
