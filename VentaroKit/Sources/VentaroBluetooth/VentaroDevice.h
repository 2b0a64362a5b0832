#pragma once

// The app's one object for the breathing trainer: finds a trainer by its advertised name,
// connects to it, discovers its characteristics, takes back a connection that the system kept
// across a relaunch, reconnects to a known trainer, and shows the link in one observable status.
// It is the delegate of its own Bluetooth central and keeps at most one peripheral; callbacks
// about any other peripheral are ignored.
//
// Once connected it reads the device information, starts the stream of the trainer's firmware
// generation, measures the sensor drift where the legacy formula needs it, and hands every reading
// to one subscriber (VentaroDeviceStreaming.cpp).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QUuid>

#include "VentaroBluetooth/DriftMeasurement.h"
#include "VentaroBluetooth/GATTEntry.h"
#include "VentaroBluetooth/PressureCorrectionStore.h"
#include "VentaroBluetooth/PressureReading.h"
#include "VentaroBluetooth/ReadingTimeline.h"
#include "VentaroBluetooth/VentaroDeviceProbe.h"
#include "VentaroBluetooth/VentaroDeviceStatus.h"
#include "VentaroCore/PressureCalculator.h"
#include "VentaroCore/PressureFormula.h"
#include "VentaroPlatform/BluetoothCentral.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroPlatform/TimerHandle.h"

namespace ventaro {

class VentaroDevice final : public QObject, private BluetoothCentralDelegate {
    Q_OBJECT
    Q_PROPERTY(ventaro::VentaroDeviceStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY statusChanged)
    Q_PROPERTY(std::optional<std::string> deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(std::optional<QUuid> deviceID READ deviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(std::vector<ventaro::GATTEntry> gattTable READ gattTable NOTIFY gattTableChanged)
    Q_PROPERTY(ventaro::PressureFormula formula READ formula NOTIFY formulaChanged)
    Q_PROPERTY(std::optional<std::string> firmware READ firmware NOTIFY firmwareChanged)
    Q_PROPERTY(std::string protocolVersion READ protocolVersion NOTIFY firmwareChanged)
    Q_PROPERTY(std::optional<std::string> hardware READ hardware NOTIFY hardwareChanged)
    Q_PROPERTY(std::optional<std::string> serial READ serial NOTIFY serialChanged)
    Q_PROPERTY(std::optional<int> batteryRaw READ batteryRaw NOTIFY batteryRawChanged)
    Q_PROPERTY(
        std::optional<std::vector<std::uint16_t>> calibration READ calibration NOTIFY calibrationChanged)
    Q_PROPERTY(std::optional<ventaro::PressureReading> latest READ latest NOTIFY latestChanged)
    Q_PROPERTY(
        std::optional<double> pressureCorrection READ pressureCorrection NOTIFY pressureCorrectionChanged)
    Q_PROPERTY(std::optional<ventaro::VentaroDeviceProbe> probe READ probe NOTIFY probeChanged)
    Q_PROPERTY(std::optional<double> measuredRate READ measuredRate NOTIFY measuredRateChanged)

public:
    using Status = VentaroDeviceStatus;
    using GATTEntry = ventaro::GATTEntry;
    using Probe = VentaroDeviceProbe;
    using ReadingCallback = std::function<void(const PressureReading&)>;

    static constexpr const char* accessDeniedMessage =
        "Bluetooth access denied. Allow it in System Settings, Privacy & Security, Bluetooth.";
    static constexpr const char* connectionFailedMessage = "Connection failed";
    static constexpr const char* noPressureMessage = "No pressure characteristic found";
    static constexpr const char* noCalibrationMessage = "Firmware 2 device without calibration data";
    static constexpr const char* badCalibrationMessage = "Calibration data is missing or too short";
    static constexpr const char* driftFailedMessage =
        "Could not measure the sensor drift. Keep the trainer still and try again.";

    // Takes the central for good (created with the app's restoration options). The corrections
    // store, the standard defaults and the clock must outlive this object.
    VentaroDevice(std::unique_ptr<BluetoothCentral> central, PressureCorrectionStore& corrections,
                  Defaults& defaults, Clock& clock, QObject* parent = nullptr);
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

    // Device information and measurements of the connected trainer.
    const std::optional<std::string>& firmware() const { return firmware_; }
    // The firmware generation: "1" when the firmware is unknown.
    std::string protocolVersion() const;
    const std::optional<std::string>& hardware() const { return hardware_; }
    const std::optional<std::string>& serial() const { return serial_; }
    const std::optional<int>& batteryRaw() const { return batteryRaw_; }
    // The sensor coefficients of a firmware-2 trainer.
    const std::optional<std::vector<std::uint16_t>>& calibration() const { return calibration_; }
    // The last reading handed out.
    const std::optional<PressureReading>& latest() const { return latest_; }
    // The drift factor of the legacy formula in use.
    const std::optional<double>& pressureCorrection() const { return pressureCorrection_; }
    const std::optional<Probe>& probe() const { return probe_; }
    const std::optional<double>& measuredRate() const { return timeline_.measuredRate(); }

    // The one reading subscriber; an empty callback clears it. A new subscriber where there was
    // none makes the trainer stream at once, as after a keep-alive read.
    void setOnReading(ReadingCallback onReading);
    // Seconds a drift measurement may take; 120 unless changed.
    double driftTimeout() const { return driftTimeout_; }
    void setDriftTimeout(double seconds) { driftTimeout_ = seconds; }

    // Re-zeroes the legacy calculation from the next sample; only with a drift factor.
    void resetBaseline();
    // Chooses the formula for firmware-2 trainers, for this and later runs.
    void setFormula(PressureFormula formula);
    // Forgets this trainer's drift factor and measures it again (firmware-2 trainers only).
    void remeasureDrift();
    // Begins and ends the diagnostics snapshot.
    void startProbe();
    void stopProbe();

signals:
    void statusChanged();
    void deviceNameChanged();
    void deviceIDChanged();
    void gattTableChanged();
    void formulaChanged();
    void firmwareChanged();
    void hardwareChanged();
    void serialChanged();
    void batteryRawChanged();
    void calibrationChanged();
    void latestChanged();
    void pressureCorrectionChanged();
    void probeChanged();
    void measuredRateChanged();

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

    // Streaming (VentaroDeviceStreaming.cpp)
    const GattCharacteristic* characteristic(const BluetoothUUID& uuid) const;
    void readInfo();
    void startStream();
    void calibrationArrived(const CharacteristicValue& value);
    void configureCalculation();
    void startDriftMeasurement();
    void finishDriftMeasurement(double factor);
    void rawSampleArrived(const CharacteristicValue& value);
    void probeValueArrived(const BluetoothUUID& uuid, const CharacteristicValue& value);
    // Stamps the pressure and hands it out.
    void deliver(double pressure);
    void startKeepAlive();
    void sendKeepAlive();

    void setStatus(Status status);
    void setDeviceName(std::optional<std::string> name);
    void setDeviceID(std::optional<QUuid> identifier);
    void setFirmware(std::optional<std::string> text);
    void setHardware(std::optional<std::string> text);
    void setSerial(std::optional<std::string> text);
    void setBatteryRaw(std::optional<int> level);
    void setCalibration(std::optional<std::vector<std::uint16_t>> coefficients);
    void setPressureCorrection(std::optional<double> factor);
    void setProbe(std::optional<Probe> probe);

    std::unique_ptr<BluetoothCentral> central_;
    PressureCorrectionStore& corrections_;
    Defaults& defaults_;
    Clock& clock_;

    Status status_;
    std::optional<std::string> deviceName_;
    std::optional<QUuid> deviceID_;
    std::vector<GATTEntry> gattTable_;
    PressureFormula formula_;
    std::optional<std::string> firmware_;
    std::optional<std::string> hardware_;
    std::optional<std::string> serial_;
    std::optional<int> batteryRaw_;
    std::optional<std::vector<std::uint16_t>> calibration_;
    std::optional<PressureReading> latest_;
    std::optional<double> pressureCorrection_;
    std::optional<Probe> probe_;

    // Shared, so that handing out a reading copies no callback: one reading every 20 ms.
    std::shared_ptr<const ReadingCallback> onReading_;
    double driftTimeout_ = 120.0;
    std::optional<DriftMeasurement> drift_;         // while the drift is measured
    std::optional<PressureCalculator> calculator_;  // the legacy formula with its baseline
    std::optional<GattCharacteristic> streamingCharacteristic_;
    ReadingTimeline timeline_;
    TimerHandle keepAlive_;
    bool dropNextReading_ = false;  // the answer of a keep-alive read is not a reading

    std::optional<QUuid> peripheral_;
    std::map<BluetoothUUID, GattCharacteristic> characteristics_;
    int pendingServices_ = 0;  // services whose characteristics are still being discovered
    std::optional<QUuid> reconnectTarget_;
    std::optional<BluetoothPeripheral> restoredPeripheral_;
};

}  // namespace ventaro
