#pragma once

// The Bluetooth LE central service: one per device object, created with the platform options of
// its owner and owned by it for the life of the process. Every request is asynchronous; its answer
// and every event arrive later through the delegate, on the main thread, never from inside a
// request. Peripherals are named by identifier; characteristics by their service and identifier.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QUuid>

#include "VentaroBluetoothCentral/BluetoothPeripheral.h"
#include "VentaroBluetoothCentral/BluetoothUUID.h"
#include "VentaroBluetoothCentral/GATTCharacteristic.h"

namespace ventaro {

enum class CentralState { unknown, resetting, unsupported, unauthorized, poweredOff, poweredOn };

struct BluetoothError {
    std::string description;  // shown to the user as it stands

    friend bool operator==(const BluetoothError&, const BluetoothError&) = default;
};

using CharacteristicValue = std::vector<std::uint8_t>;

class BluetoothCentralDelegate {
public:
    // The central's state changed (also its first report after creation).
    virtual void centralStateChanged(CentralState state) = 0;
    // The system relaunched the app for connections it kept; reported before the first state.
    virtual void centralWillRestore(const std::vector<BluetoothPeripheral>& peripherals) = 0;
    virtual void peripheralDiscovered(const BluetoothPeripheral& peripheral,
                                      const Advertisement& advertisement) = 0;
    // The running scan stopped on an error that leaves the state as it was (Bluetooth off and a
    // missing permission change the state instead).
    virtual void scanFailed(const BluetoothError& error) = 0;
    virtual void peripheralConnected(const QUuid& peripheral) = 0;
    virtual void peripheralFailedToConnect(const QUuid& peripheral,
                                           const std::optional<BluetoothError>& error) = 0;
    // A link ended: dropped (with an error) or cancelled (without).
    virtual void peripheralDisconnected(const QUuid& peripheral,
                                        const std::optional<BluetoothError>& error) = 0;
    virtual void servicesDiscovered(const QUuid& peripheral, const std::vector<BluetoothUUID>& services,
                                    const std::optional<BluetoothError>& error) = 0;
    virtual void characteristicsDiscovered(const QUuid& peripheral, const BluetoothUUID& service,
                                           const std::vector<GATTCharacteristic>& characteristics,
                                           const std::optional<BluetoothError>& error) = 0;
    // A value arrived by read or notification; absent when the characteristic holds none.
    virtual void valueUpdated(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                              const std::optional<CharacteristicValue>& value,
                              const std::optional<BluetoothError>& error) = 0;

protected:
    ~BluetoothCentralDelegate() = default;
};

class BluetoothCentral {
public:
    virtual ~BluetoothCentral() = default;

    // The delegate must outlive the central or be replaced first.
    virtual void setDelegate(BluetoothCentralDelegate* delegate) = 0;
    virtual CentralState state() const = 0;

    // Reports peripherals that advertise any of services, or every peripheral when services is
    // empty, until stopScan. A new scan replaces a running one.
    virtual void scan(const std::vector<BluetoothUUID>& services) = 0;
    virtual void stopScan() = 0;

    // The peripheral with this identifier when the system knows it (seen or connected before).
    virtual std::optional<BluetoothPeripheral> knownPeripheral(const QUuid& identifier) = 0;

    // A connect never times out: it stays pending until the peripheral appears or it is cancelled.
    virtual void connect(const QUuid& peripheral) = 0;
    // Ends a link or a pending connect; peripheralDisconnected follows.
    virtual void cancelConnection(const QUuid& peripheral) = 0;

    // An empty filter asks for everything.
    virtual void discoverServices(const QUuid& peripheral, const std::vector<BluetoothUUID>& services) = 0;
    virtual void discoverCharacteristics(const QUuid& peripheral, const BluetoothUUID& service,
                                         const std::vector<BluetoothUUID>& characteristics) = 0;
    virtual void readValue(const QUuid& peripheral, const GATTCharacteristic& characteristic) = 0;
    virtual void setNotifyValue(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                                bool enabled) = 0;
};

}  // namespace ventaro
