#pragma once

// The trainer's link: finds a trainer by its advertised name, connects to it, discovers every
// characteristic, takes back a connection the system kept across a relaunch, reconnects to a
// known trainer, and shows the link in one status. Once every characteristic is known it hands
// the trainer to its listener (the stream), and passes on the values that arrive from it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QUuid>

#include "VentaroBluetooth/CentralLink.h"
#include "VentaroBluetooth/GATTEntry.h"
#include "VentaroBluetooth/VentaroDeviceStatus.h"
#include "VentaroBluetoothCentral/BluetoothCentral.h"

namespace ventaro {

class VentaroDeviceLink final : public QObject, private BluetoothCentralDelegate {
    Q_OBJECT

public:
    using Status = VentaroDeviceStatus;

    // What runs on a connected trainer.
    class Listener {
    public:
        // Every service has reported its characteristics.
        virtual void trainerDiscovered() = 0;
        // A value arrived without an error.
        virtual void valueArrived(const GATTCharacteristic& characteristic,
                                  const CharacteristicValue& value) = 0;
        // The connection ended or another one begins: what belonged to it goes.
        virtual void connectionCleared() = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr const char* accessDeniedMessage =
        "Bluetooth access denied. Allow it in System Settings, Privacy & Security, Bluetooth.";
    static constexpr const char* connectionFailedMessage = "Connection failed";

    explicit VentaroDeviceLink(std::unique_ptr<BluetoothCentral> central, QObject* parent = nullptr);

    // The listener must outlive this object or be replaced first; null for none.
    void setListener(Listener* listener) { listener_ = listener; }

    void scan();
    void reconnect(const QUuid& identifier, const std::optional<std::string>& name);
    void disconnect();

    const Status& status() const { return status_; }
    void setStatus(Status status);
    // What the central last said of the radio, so that a missing adapter can be told from a radio
    // that is off.
    CentralState centralState() const { return centralState_; }
    const std::optional<std::string>& deviceName() const { return deviceName_; }
    const std::optional<QUuid>& deviceID() const { return deviceID_; }
    const std::vector<GATTEntry>& gattTable() const { return gattTable_; }

    // The kept trainer's characteristic with this identifier, in whatever service carries it.
    const GATTCharacteristic* characteristic(const BluetoothUUID& uuid) const;
    bool hasTrainer() const { return link_.peripheral().has_value(); }
    // Requests about the kept trainer; nothing without one.
    void read(const GATTCharacteristic& characteristic);
    void subscribe(const GATTCharacteristic& characteristic, bool enabled);

signals:
    void statusChanged();
    void deviceNameChanged();
    void deviceIDChanged();
    void gattTableChanged();

private:
    void centralStateChanged(CentralState state) override;
    void centralWillRestore(const std::vector<BluetoothPeripheral>& peripherals) override;
    void peripheralDiscovered(const BluetoothPeripheral& peripheral,
                              const Advertisement& advertisement) override;
    void scanFailed(const BluetoothError& error) override;
    void peripheralConnected(const QUuid& peripheral) override;
    void peripheralFailedToConnect(const QUuid& peripheral,
                                   const std::optional<BluetoothError>& error) override;
    void peripheralDisconnected(const QUuid& peripheral, const std::optional<BluetoothError>& error) override;
    void servicesDiscovered(const QUuid& peripheral, const std::vector<BluetoothUUID>& services,
                            const std::optional<BluetoothError>& error) override;
    void characteristicsDiscovered(const QUuid& peripheral, const BluetoothUUID& service,
                                   const std::vector<GATTCharacteristic>& characteristics,
                                   const std::optional<BluetoothError>& error) override;
    void valueUpdated(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                      const std::optional<CharacteristicValue>& value,
                      const std::optional<BluetoothError>& error) override;

    // Makes the peripheral the kept one, after giving up any other and clearing what an earlier
    // connection left.
    void adopt(const QUuid& peripheral, const std::optional<std::string>& name);
    void connectTo(const QUuid& peripheral, const std::optional<std::string>& name);
    void takeBack(const BluetoothPeripheral& peripheral);
    // Clears everything that belongs to one connection.
    void reset();
    void setDeviceName(std::optional<std::string> name);
    void setDeviceID(std::optional<QUuid> identifier);

    CentralLink link_;
    Listener* listener_ = nullptr;
    Status status_;
    CentralState centralState_ = CentralState::unknown;
    std::optional<std::string> deviceName_;
    std::optional<QUuid> deviceID_;
    std::vector<GATTEntry> gattTable_;
    std::map<BluetoothUUID, GATTCharacteristic> characteristics_;
    int pendingServices_ = 0;  // services whose characteristics are still being discovered
    std::optional<QUuid> reconnectTarget_;
};

}  // namespace ventaro
