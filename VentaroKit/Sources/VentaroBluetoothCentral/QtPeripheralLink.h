#pragma once

// One peripheral's link through a Qt low-energy controller, for the Qt central: the connect
// (tried again after each time-out until it succeeds or is cancelled), service and characteristic
// discovery, reads and subscriptions. It answers through `report`, which the central delivers to
// its delegate later, and calls `ended` once the link is over and may be dropped.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QUuid>

#include "VentaroBluetoothCentral/BluetoothCentral.h"

namespace ventaro {

class QtPeripheralLink {
public:
    using Report = std::function<void(std::function<void(BluetoothCentralDelegate&)>)>;

    static constexpr const char* lostMessage = "The connection to the peripheral was lost.";
    static constexpr const char* unknownServiceMessage = "The peripheral has no such service.";
    static constexpr const char* unknownCharacteristicMessage = "The peripheral has no such characteristic.";
    static constexpr const char* discoveryFailedMessage =
        "The service's characteristics could not be discovered.";
    static constexpr const char* readFailedMessage = "The characteristic could not be read.";
    static constexpr const char* connectFailedMessage = "Connection failed";

    QtPeripheralLink(const QBluetoothDeviceInfo& device, const QUuid& identifier, Report report,
                     std::function<void()> ended);
    QtPeripheralLink(const QtPeripheralLink&) = delete;
    QtPeripheralLink& operator=(const QtPeripheralLink&) = delete;
    // Closes the link without a report.
    ~QtPeripheralLink();

    PeripheralState state() const { return state_; }

    void connect();
    // Ends the link or the pending connect and reports the disconnect without an error.
    void cancel();
    // Requests on a link that is not connected are ignored, as a central ignores them.
    void discoverServices(const std::vector<BluetoothUUID>& filter);
    void discoverCharacteristics(const BluetoothUUID& service, const std::vector<BluetoothUUID>& filter);
    void read(const GATTCharacteristic& characteristic);
    void setNotify(const GATTCharacteristic& characteristic, bool enabled);

private:
    struct Service {
        QLowEnergyService* qt = nullptr;  // owned by the controller
        std::vector<std::vector<BluetoothUUID>> pendingDiscoveries;
        std::deque<BluetoothUUID> pendingReads;  // Qt answers reads in the order they were made
    };

    void connectController();
    void controllerFailed(QLowEnergyController::Error error);
    void controllerDisconnected();
    void scheduleRetry();
    void end(std::function<void(BluetoothCentralDelegate&)> last);
    // Stops listening to the controller and its services.
    void silence();

    Service* openService(const BluetoothUUID& uuid);
    void connectService(const BluetoothUUID& uuid, QLowEnergyService* service);
    void serviceFailed(const BluetoothUUID& uuid, QLowEnergyService::ServiceError error);
    void answerServices(const std::optional<BluetoothError>& error);
    void answerCharacteristics(const BluetoothUUID& uuid, const std::optional<BluetoothError>& error);
    // The discovered service that carries the characteristic, if any.
    Service* carrier(const GATTCharacteristic& characteristic);
    void reportValue(const BluetoothUUID& service, const QLowEnergyCharacteristic& characteristic,
                     const QByteArray& value);

    QUuid identifier_;
    Report report_;
    std::function<void()> ended_;
    PeripheralState state_ = PeripheralState::disconnected;
    bool retryPending_ = false;
    std::optional<BluetoothError> lastError_;
    std::vector<std::vector<BluetoothUUID>> pendingServiceDiscoveries_;
    std::map<BluetoothUUID, Service> services_;
    std::unique_ptr<QLowEnergyController> controller_;
    QObject guard_;  // context of every signal connection: destroyed first, it silences them all
};

}  // namespace ventaro
