#pragma once

// The app's Bluetooth LE central on Qt Bluetooth (BlueZ on Linux, the native stacks elsewhere):
// the state of the default local adapter, low-energy scans without a time limit, and one Qt
// low-energy controller per connected peripheral. Answers reach the delegate through the Qt
// event queue of the thread that created the central (the main thread), never from inside a
// request. The system keeps no connections across relaunches here, so nothing is restored.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QObject>
#include <QUuid>

#include "VentaroBluetoothCentral/BluetoothCentral.h"
#include "VentaroBluetoothCentral/QtPeripheralLink.h"

namespace ventaro {

class QtBluetoothCentral final : public BluetoothCentral {
public:
    static constexpr const char* unknownPeripheralMessage = "The peripheral is not known.";

    // Reports the adapter's state (unsupported when there is none) once the event loop runs. Without
    // an adapter, a scan looks for one again.
    QtBluetoothCentral();
    QtBluetoothCentral(const QtBluetoothCentral&) = delete;
    QtBluetoothCentral& operator=(const QtBluetoothCentral&) = delete;
    ~QtBluetoothCentral() override;

    void setDelegate(BluetoothCentralDelegate* delegate) override;
    CentralState state() const override { return state_; }
    void scan(const std::vector<BluetoothUUID>& services) override;
    void stopScan() override;
    std::optional<BluetoothPeripheral> knownPeripheral(const QUuid& identifier) override;
    void connect(const QUuid& peripheral) override;
    void cancelConnection(const QUuid& peripheral) override;
    void discoverServices(const QUuid& peripheral, const std::vector<BluetoothUUID>& services) override;
    void discoverCharacteristics(const QUuid& peripheral, const BluetoothUUID& service,
                                 const std::vector<BluetoothUUID>& characteristics) override;
    void readValue(const QUuid& peripheral, const GATTCharacteristic& characteristic) override;
    void setNotifyValue(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                        bool enabled) override;

private:
    using Delivery = std::function<void(BluetoothCentralDelegate&)>;

    // Queues a report for the delegate that is set when it is delivered.
    void report(Delivery delivery);
    void lookForAdapter();
    // Leaving the powered-on state ends every link and the scan without reports, as on a phone.
    void setState(CentralState state);
    void deviceSeen(const QBluetoothDeviceInfo& device);
    bool isWanted(const QBluetoothDeviceInfo& device) const;
    BluetoothPeripheral snapshot(const QUuid& identifier, const QBluetoothDeviceInfo& device) const;
    QtPeripheralLink* link(const QUuid& peripheral);
    // Drops a link that has ended, unless a new connect has already replaced it.
    void dropIfEnded(const QUuid& peripheral);

    QObject context_;  // receiver of queued reports: they die with the central
    BluetoothCentralDelegate* delegate_ = nullptr;
    std::unique_ptr<QBluetoothLocalDevice> adapter_;
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> agent_;
    CentralState state_ = CentralState::unknown;
    std::vector<BluetoothUUID> scanFilter_;
    std::map<QUuid, bool> reportedThisScan_;  // whether the report had a name
    std::map<QUuid, QBluetoothDeviceInfo> known_;  // seen by a scan or connected before
    std::map<QUuid, std::unique_ptr<QtPeripheralLink>> links_;
};

}  // namespace ventaro
