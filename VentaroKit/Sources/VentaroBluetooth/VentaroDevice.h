#pragma once

// The app's one object for the breathing trainer, as screens, controllers and the trainer watch
// see it. Its parts each do one job: the link finds, connects, restores and reconnects a trainer
// and shows the link's status; the stream reads the device information, starts the stream of the
// trainer's firmware generation, hands every reading to one subscriber, keeps the stream alive and
// runs the diagnostics probe; the calibration turns firmware-2 samples into pressures with the
// chosen formula and measures the sensor drift where the legacy formula needs it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QUuid>

#include "VentaroBluetooth/GATTEntry.h"
#include "VentaroBluetooth/PressureCorrectionStore.h"
#include "VentaroBluetooth/PressureReading.h"
#include "VentaroBluetooth/VentaroDeviceCalibration.h"
#include "VentaroBluetooth/VentaroDeviceLink.h"
#include "VentaroBluetooth/VentaroDeviceProbe.h"
#include "VentaroBluetooth/VentaroDeviceStatus.h"
#include "VentaroBluetooth/VentaroDeviceStream.h"
#include "VentaroBluetoothCentral/BluetoothCentral.h"
#include "VentaroCore/PressureFormula.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class VentaroDevice final : public QObject {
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
    using ReadingCallback = VentaroDeviceStream::ReadingCallback;

    static constexpr const char* accessDeniedMessage = VentaroDeviceLink::accessDeniedMessage;
    static constexpr const char* connectionFailedMessage = VentaroDeviceLink::connectionFailedMessage;
    static constexpr const char* noPressureMessage = VentaroDeviceStream::noPressureMessage;
    static constexpr const char* noCalibrationMessage = VentaroDeviceStream::noCalibrationMessage;
    static constexpr const char* badCalibrationMessage = VentaroDeviceStream::badCalibrationMessage;
    static constexpr const char* driftFailedMessage = VentaroDeviceCalibration::driftFailedMessage;

    // Takes the central for good (created with the app's restoration options). The corrections
    // store, the standard defaults and the clock must outlive this object.
    VentaroDevice(std::unique_ptr<BluetoothCentral> central, PressureCorrectionStore& corrections,
                  Defaults& defaults, Clock& clock, QObject* parent = nullptr);

    // Looks for any trainer until one is found or disconnect is called. Only while the central
    // is powered on and the status is not busy.
    void scan() { link_.scan(); }
    // Connects to a known trainer, or scans for it when the system does not know it. Only while
    // the central is powered on and the status is not busy.
    void reconnect(const QUuid& identifier, const std::optional<std::string>& name = std::nullopt) {
        link_.reconnect(identifier, name);
    }
    // Gives the trainer up and stops looking for one.
    void disconnect() { link_.disconnect(); }

    const Status& status() const { return link_.status(); }
    // Tells a missing adapter (unsupported) from a radio that is off; read with the status.
    CentralState centralState() const { return link_.centralState(); }
    bool isStreaming() const { return status().kind == Status::Kind::streaming; }
    const std::optional<std::string>& deviceName() const { return link_.deviceName(); }
    const std::optional<QUuid>& deviceID() const { return link_.deviceID(); }
    // Every discovered characteristic, in discovery order.
    const std::vector<GATTEntry>& gattTable() const { return link_.gattTable(); }
    PressureFormula formula() const { return calibration_.formula(); }

    // Device information and measurements of the connected trainer.
    const std::optional<std::string>& firmware() const { return stream_.firmware(); }
    // The firmware generation: "1" when the firmware is unknown.
    std::string protocolVersion() const { return stream_.protocolVersion(); }
    const std::optional<std::string>& hardware() const { return stream_.hardware(); }
    const std::optional<std::string>& serial() const { return stream_.serial(); }
    const std::optional<int>& batteryRaw() const { return stream_.batteryRaw(); }
    // The sensor coefficients of a firmware-2 trainer.
    const std::optional<std::vector<std::uint16_t>>& calibration() const {
        return calibration_.calibration();
    }
    // The last reading handed out.
    const std::optional<PressureReading>& latest() const { return stream_.latest(); }
    // The drift factor of the legacy formula in use.
    const std::optional<double>& pressureCorrection() const { return calibration_.pressureCorrection(); }
    const std::optional<Probe>& probe() const { return stream_.probe(); }
    const std::optional<double>& measuredRate() const { return stream_.measuredRate(); }

    // The one reading subscriber; an empty callback clears it. A new subscriber where there was
    // none makes the trainer stream at once, as after a keep-alive read.
    void setOnReading(ReadingCallback onReading) { stream_.setOnReading(std::move(onReading)); }
    // Seconds a drift measurement may take; 120 unless changed.
    double driftTimeout() const { return calibration_.driftTimeout(); }
    void setDriftTimeout(double seconds) { calibration_.setDriftTimeout(seconds); }

    // A session begins to zero: re-zeroes the legacy calculation from the next sample (only with a
    // drift factor) and tells baselineReset.
    void resetBaseline() {
        calibration_.resetBaseline();
        emit baselineReset();
    }
    // Chooses the formula for firmware-2 trainers, for this and later runs; when the defaults refuse
    // it, the formula in use stays and their reason is returned.
    std::optional<std::string> setFormula(PressureFormula formula) { return calibration_.setFormula(formula); }
    // Forgets this trainer's drift factor and measures it again (firmware-2 trainers only).
    void remeasureDrift() { calibration_.remeasureDrift(); }
    // Begins and ends the diagnostics snapshot.
    void startProbe() { stream_.startProbe(); }
    void stopProbe() { stream_.stopProbe(); }

signals:
    void baselineReset();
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
    VentaroDeviceLink link_;
    VentaroDeviceCalibration calibration_;
    VentaroDeviceStream stream_;
};

}  // namespace ventaro
