#pragma once

// The app's one object for the breathing trainer: finds a trainer by its advertised name,
// connects to it, discovers its characteristics, takes back a connection that the system kept
// across a relaunch, reconnects to a known trainer, and shows the link in one observable status.
// It is the delegate of its own Bluetooth central and keeps at most one peripheral; callbacks
// about any other peripheral are ignored.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QUuid>

#include "VentaroBluetooth/GATTEntry.h"
#include "VentaroBluetooth/PressureCorrectionStore.h"
#include "VentaroBluetooth/VentaroDeviceStatus.h"
#include "VentaroCore/PressureFormula.h"
#include "VentaroPlatform/BluetoothCentral.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class VentaroDevice final : public QObject, private BluetoothCentralDelegate {
    Q_OBJECT
    Q_PROPERTY(ventaro::VentaroDeviceStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY statusChanged)
    Q_PROPERTY(std::optional<std::string> deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(std::optional<QUuid> deviceID READ deviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(std::vector<ventaro::GATTEntry> gattTable READ gattTable NOTIFY gattTableChanged)
    Q_PROPERTY(ventaro::PressureFormula formula READ formula NOTIFY formulaChanged)

public:
    using Status = VentaroDeviceStatus;
    using GATTEntry = ventaro::GATTEntry;

    static constexpr const char* accessDeniedMessage =
        "Bluetooth access denied. Allow it in System Settings, Privacy & Security, Bluetooth.";
    static constexpr const char* connectionFailedMessage = "Connection failed";

    // Takes the central for good (created with the app's restoration options). The corrections
    // store and the standard defaults must outlive this object.
    VentaroDevice(std::unique_ptr<BluetoothCentral> central, PressureCorrectionStore& corrections,
                  Defaults& defaults, QObject* parent = nullptr);
    ~VentaroDevice() override;

    // Looks for any trainer until one is found or disconnect is called. Only while the central
    // is powered on and the status is not busy.
    void scan();
    // Connects to a known trainer, or scans for it when the system does not know it. Only while
    // the central is powered on and the status is not busy.
    void reconnect(const QUuid& identifier, const std::optional<std::string>& name = std::nullopt);
    // Gives the trainer up and stops looking for one.
    void disconnect();

    const Status& status() const { return status_; }
    bool isStreaming() const { return status_.kind == Status::Kind::streaming; }
    const std::optional<std::string>& deviceName() const { return deviceName_; }
    const std::optional<QUuid>& deviceID() const { return deviceID_; }
    // Every discovered characteristic, in discovery order.
    const std::vector<GATTEntry>& gattTable() const { return gattTable_; }
    PressureFormula formula() const { return formula_; }

signals:
    void statusChanged();
    void deviceNameChanged();
    void deviceIDChanged();
    void gattTableChanged();
    void formulaChanged();
    // Every characteristic of the kept trainer is known.
    void discoveryFinished();

private:
    void centralStateChanged(CentralState state) override;
    void centralWillRestore(const std::vector<BluetoothPeripheral>& peripherals) override;
    void peripheralDiscovered(const BluetoothPeripheral& peripheral,
                              const Advertisement& advertisement) override;
    void peripheralConnected(const QUuid& peripheral) override;
    void peripheralFailedToConnect(const QUuid& peripheral,
                                   const std::optional<BluetoothError>& error) override;
    void peripheralDisconnected(const QUuid& peripheral, const std::optional<BluetoothError>& error) override;
    void servicesDiscovered(const QUuid& peripheral, const std::vector<BluetoothUUID>& services,
                            const std::optional<BluetoothError>& error) override;
    void characteristicsDiscovered(const QUuid& peripheral, const BluetoothUUID& service,
                                   const std::vector<GattCharacteristic>& characteristics,
                                   const std::optional<BluetoothError>& error) override;
    void valueUpdated(const QUuid& peripheral, const GattCharacteristic& characteristic,
                      const std::optional<CharacteristicValue>& value,
                      const std::optional<BluetoothError>& error) override;

    bool isPoweredOn() const { return central_->state() == CentralState::poweredOn; }
    bool isKept(const QUuid& peripheral) const { return peripheral_ == peripheral; }
    // Makes the peripheral the kept one, after giving up any other and clearing what an earlier
    // connection left.
    void adopt(const QUuid& peripheral, const std::optional<std::string>& name);
    void connectTo(const QUuid& peripheral, const std::optional<std::string>& name);
    void takeBack(const BluetoothPeripheral& peripheral);
    // Clears everything that belongs to one connection.
    void reset();

    void setStatus(Status status);
    void setDeviceName(std::optional<std::string> name);
    void setDeviceID(std::optional<QUuid> identifier);

    std::unique_ptr<BluetoothCentral> central_;
    PressureCorrectionStore& corrections_;
    Defaults& defaults_;

    Status status_;
    std::optional<std::string> deviceName_;
    std::optional<QUuid> deviceID_;
    std::vector<GATTEntry> gattTable_;
    PressureFormula formula_;

    std::optional<QUuid> peripheral_;
    std::map<BluetoothUUID, GattCharacteristic> characteristics_;
    int pendingServices_ = 0;  // services whose characteristics are still being discovered
    std::optional<QUuid> reconnectTarget_;
    std::optional<BluetoothPeripheral> restoredPeripheral_;
};

}  // namespace ventaro
