#pragma once

// The app's one object for the optional finger pulse oximeter. It finds an oximeter by its
// service, connects and subscribes to its data, keeps the latest reading, the recent pulse wave
// and a two-minute history, and hands every reading with a pulse to one subscriber. It remembers
// the last oximeter and reconnects to it on its own (at power-on, after a drop, when auto-connect
// is turned on) unless the user disconnected it, until the next scan. It is the delegate of its
// own Bluetooth central, separate from the trainer's, and keeps at most one peripheral; callbacks
// about any other peripheral are ignored.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QUuid>

#include "VentaroBluetooth/CentralLink.h"
#include "VentaroBluetooth/OximeterDeviceStatus.h"
#include "VentaroBluetooth/OximeterLiveReading.h"
#include "VentaroBluetoothCentral/BluetoothCentral.h"
#include "VentaroCore/Date.h"
#include "VentaroCore/OximeterReading.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class OximeterDevice final : public QObject, private BluetoothCentralDelegate {
    Q_OBJECT
    Q_PROPERTY(ventaro::OximeterDeviceStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY statusChanged)
    Q_PROPERTY(std::optional<std::string> deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(std::optional<QUuid> deviceID READ deviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(std::optional<ventaro::OximeterReading> reading READ reading NOTIFY readingChanged)
    Q_PROPERTY(std::optional<ventaro::Date> readingDate READ readingDate NOTIFY readingDateChanged)
    Q_PROPERTY(std::vector<std::uint8_t> waveform READ waveform NOTIFY waveformChanged)
    Q_PROPERTY(std::vector<ventaro::OximeterLiveReading> history READ history NOTIFY historyChanged)
    Q_PROPERTY(bool autoConnect READ autoConnect WRITE setAutoConnect NOTIFY autoConnectChanged)

public:
    using Status = OximeterDeviceStatus;
    using LiveReading = OximeterLiveReading;
    using ReadingCallback = std::function<void(const OximeterReading&, Date)>;

    static constexpr double historySeconds = 120;
    static constexpr std::size_t waveformLength = 200;  // pulse-wave samples kept

    static constexpr const char* notAnOximeterMessage = "This device is not a Jumper oximeter.";
    static constexpr const char* noDataMessage = "The oximeter has no data characteristic.";
    static constexpr const char* connectFailedMessage = "The oximeter did not connect.";

    // Takes the central for good (created with the app's restoration options). The clock and the
    // standard defaults must outlive this object.
    OximeterDevice(std::unique_ptr<BluetoothCentral> central, Defaults& defaults, Clock& clock,
                   QObject* parent = nullptr);

    // Looks for any oximeter; lifts a pause the user asked for. Only while the central is powered
    // on and the status is not busy.
    void scan();
    // Gives the oximeter up and pauses the automatic reconnection until the next scan.
    void disconnect();
    // Disconnects and forgets the last oximeter, so nothing reconnects until a new one connects.
    void forget();

    const Status& status() const { return status_; }
    // unsupported: there is no Bluetooth adapter at all.
    CentralState centralState() const { return link_.centralState(); }
    bool isConnected() const { return status_.kind == Status::Kind::connected; }
    bool hasPulse() const { return isConnected() && reading_ && reading_->hasPulse(); }
    const std::optional<std::string>& deviceName() const { return deviceName_; }
    const std::optional<QUuid>& deviceID() const { return deviceID_; }
    const std::optional<OximeterReading>& reading() const { return reading_; }
    const std::optional<Date>& readingDate() const { return readingDate_; }
    // The latest pulse-wave samples, oldest first.
    const std::vector<std::uint8_t>& waveform() const { return waveform_; }
    // The readings of the last historySeconds, oldest first.
    const std::vector<LiveReading>& history() const { return history_; }
    // The name of the last oximeter that connected, read from the defaults each time.
    std::optional<std::string> lastName() const;

    bool autoConnect() const { return autoConnect_; }
    // Stored every time; turning it on reconnects to the last oximeter when that is allowed. When
    // the defaults refuse it the switch stays as it was and their reason is returned.
    std::optional<std::string> setAutoConnect(bool on);

    // The single subscriber: called with each reading that carries a pulse, and its arrival time.
    void setOnReading(ReadingCallback callback) { onReading_ = std::move(callback); }

signals:
    void statusChanged();
    void deviceNameChanged();
    void deviceIDChanged();
    void readingChanged();
    void readingDateChanged();
    void waveformChanged();
    void historyChanged();
    void autoConnectChanged();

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

    // Reconnects to the last oximeter when everything allows it; never scans.
    void connectToLast();
    void connectTo(const BluetoothPeripheral& peripheral);
    void handle(const CharacteristicValue& value);
    void appendWaveform(const std::vector<std::uint8_t>& samples);
    void appendReading(const OximeterReading& reading);
    // Clears what belongs to one connection.
    void reset();

    void setStatus(Status status);
    void setDeviceName(std::optional<std::string> name);
    void setDeviceID(std::optional<QUuid> identifier);

    CentralLink link_;
    Defaults& defaults_;
    Clock& clock_;

    Status status_;
    std::optional<std::string> deviceName_;
    std::optional<QUuid> deviceID_;
    std::optional<OximeterReading> reading_;
    std::optional<Date> readingDate_;
    std::vector<std::uint8_t> waveform_;
    std::vector<LiveReading> history_;
    bool autoConnect_;

    ReadingCallback onReading_;
    bool pausedByUser_ = false;
    // The kept peripheral failed the oximeter check and is being cancelled: its disconnect must
    // not reconnect to it.
    bool rejected_ = false;
};

}  // namespace ventaro
