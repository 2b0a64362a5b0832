#pragma once

// What happens on a connected trainer once its link has discovered every characteristic: the
// device information, the stream of the trainer's firmware generation, readings stamped with their
// sample times and handed to one subscriber, the keep-alive read and the diagnostics probe. The
// pressures of firmware-2 samples come from the calibration.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "VentaroBluetooth/PressureReading.h"
#include "VentaroBluetooth/ReadingTimeline.h"
#include "VentaroBluetooth/VentaroDeviceCalibration.h"
#include "VentaroBluetooth/VentaroDeviceLink.h"
#include "VentaroBluetooth/VentaroDeviceProbe.h"
#include "VentaroCore/VentaroProtocol.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"

namespace ventaro {

class VentaroDeviceStream final : public QObject, private VentaroDeviceLink::Listener {
    Q_OBJECT

public:
    using ReadingCallback = std::function<void(const PressureReading&)>;

    static constexpr const char* noPressureMessage = "No pressure characteristic found";
    static constexpr const char* noCalibrationMessage = "Firmware 2 device without calibration data";
    static constexpr const char* badCalibrationMessage = "Calibration data is missing or too short";

    // Listens to the link from now on and calls `latestChanged` whenever the latest reading
    // changes: a plain call rather than a signal, since it comes with every reading. The link, the
    // calibration and the clock must outlive this object.
    VentaroDeviceStream(VentaroDeviceLink& link, VentaroDeviceCalibration& calibration, Clock& clock,
                        std::function<void()> latestChanged, QObject* parent = nullptr);
    ~VentaroDeviceStream() override;

    const std::optional<std::string>& firmware() const { return firmware_; }
    // The firmware generation: "1" when the firmware is unknown.
    std::string protocolVersion() const;
    const std::optional<std::string>& hardware() const { return hardware_; }
    const std::optional<std::string>& serial() const { return serial_; }
    const std::optional<int>& batteryRaw() const { return batteryRaw_; }
    const std::optional<PressureReading>& latest() const { return latest_; }
    const std::optional<VentaroDeviceProbe>& probe() const { return probe_; }
    const std::optional<double>& measuredRate() const { return timeline_.measuredRate(); }

    // The one reading subscriber; an empty callback clears it. A new subscriber where there was
    // none makes the trainer stream at once, as after a keep-alive read.
    void setOnReading(ReadingCallback onReading);
    void startProbe();
    void stopProbe();

signals:
    void firmwareChanged();
    void hardwareChanged();
    void serialChanged();
    void batteryRawChanged();
    void probeChanged();
    void measuredRateChanged();

private:
    // What the link hands over.
    void trainerDiscovered() override;
    void valueArrived(const GATTCharacteristic& characteristic, const CharacteristicValue& value) override;
    void connectionCleared() override;

    void startStream();
    // Makes the characteristic the stream: subscribes, shows streaming and keeps it alive.
    void stream(const GATTCharacteristic& characteristic);
    void calibrationArrived(const CharacteristicValue& value);
    void rawSampleArrived(const CharacteristicValue& value);
    void probeValueArrived(const BluetoothUUID& uuid, const CharacteristicValue& value);
    // Stamps the pressure and hands it out.
    void deliver(double pressure);
    void sendKeepAlive();

    void setFirmware(std::optional<std::string> text);
    void setHardware(std::optional<std::string> text);
    void setSerial(std::optional<std::string> text);
    void setBatteryRaw(std::optional<int> level);
    void setProbe(std::optional<VentaroDeviceProbe> probe);

    VentaroDeviceLink& link_;
    VentaroDeviceCalibration& calibration_;
    Clock& clock_;
    std::function<void()> latestChanged_;
    std::optional<std::string> firmware_;
    // The firmware generation's, kept beside the firmware: no firmware reads as the first generation.
    int readingPeriodMs_ = VentaroProtocol::timeBetweenReadings(VentaroProtocol::majorVersion(std::nullopt));
    std::optional<std::string> hardware_;
    std::optional<std::string> serial_;
    std::optional<int> batteryRaw_;
    std::optional<PressureReading> latest_;
    std::optional<VentaroDeviceProbe> probe_;
    // Shared, so that handing out a reading copies no callback: one reading every 20 ms.
    std::shared_ptr<const ReadingCallback> onReading_;
    std::optional<GATTCharacteristic> streamingCharacteristic_;
    ReadingTimeline timeline_;
    TimerHandle keepAlive_;
    bool dropNextReading_ = false;  // the answer of a keep-alive read is not a reading
};

}  // namespace ventaro
