// What the trainer object does with a connected trainer: device information, the stream of its
// firmware generation, the pressure calculation with its drift factor, the readings handed to the
// subscriber, the keep-alive read and the diagnostics probe.

#include <utility>

#include <QString>

#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/Ms5607Datasheet.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

// The key under which setFormula() keeps the chosen formula.
constexpr const char* formulaKey = "pressureFormula";
constexpr double keepAliveInterval = 30.0;  // seconds

// Invalid sequences become replacement characters; nothing is trimmed.
std::string decodedText(const CharacteristicValue& value) {
    // The length goes along because the bytes have no terminator. An empty value turns into an
    // empty string, not into a missing one.
    return QString::fromUtf8(reinterpret_cast<const char*>(value.data()),
                             static_cast<qsizetype>(value.size()))
        .toStdString();
}

}  // namespace

std::string VentaroDevice::protocolVersion() const {
    return VentaroProtocol::majorVersion(firmware_);
}

// The pointer leads into characteristics_ and must not be held beyond a change to that table; the
// stream's characteristic is therefore copied into a member. Null means that the trainer does not
// have it.
const GattCharacteristic* VentaroDevice::characteristic(const BluetoothUUID& uuid) const {
    const auto found = characteristics_.find(uuid);
    return found == characteristics_.end() ? nullptr : &found->second;
}

// Device information and the start of the stream

void VentaroDevice::readInfo() {
    // A characteristic that was not found is passed over, and its field stays as it was.
    for (const BluetoothUUID& uuid : {GATT::hardwareVersion, GATT::serialNumber, GATT::batteryLevel}) {
        if (const GattCharacteristic* info = characteristic(uuid)) central_->readValue(*peripheral_, *info);
    }
    const GattCharacteristic* battery = characteristic(GATT::batteryLevel);
    // The read fetches the level once, the subscription reports later changes. Without the notify
    // property the read has to do.
    if (battery && battery->has(CharacteristicProperty::notify))
        central_->setNotifyValue(*peripheral_, *battery, true);
    // The firmware's answer starts the stream; without it the trainer counts as the first generation.
    if (const GattCharacteristic* firmware = characteristic(GATT::firmwareVersion)) {
        central_->readValue(*peripheral_, *firmware);
    } else {
        startStream();
    }
}

void VentaroDevice::startStream() {
    // Only generation 2 needs a calibration. Any other version, an unknown one included, sends
    // finished pressures.
    if (protocolVersion() != "2") {
        const GattCharacteristic* pressure = characteristic(GATT::pressureMeasurementV1);
        if (!pressure) {
            setStatus(Status::failed(noPressureMessage));
            return;
        }
        streamingCharacteristic_ = *pressure;
        central_->setNotifyValue(*peripheral_, *pressure, true);
        // Set ahead of the keep-alive, whose reads go out only while the device counts as
        // streaming.
        setStatus(Status::Kind::streaming);
        startKeepAlive();
        return;
    }
    if (const GattCharacteristic* calibration = characteristic(GATT::calibrationData)) {
        // The stream waits for the answer: calibrationArrived() subscribes to the raw samples.
        central_->readValue(*peripheral_, *calibration);
    } else {
        setStatus(Status::failed(noCalibrationMessage));
    }
}

void VentaroDevice::valueUpdated(const QUuid& peripheral, const GattCharacteristic& changed,
                                 const std::optional<CharacteristicValue>& value,
                                 const std::optional<BluetoothError>& error) {
    // Past this line the value exists and belongs to the kept trainer, so the branches below can
    // use it unchecked. Late callbacks about a trainer that was given up end here.
    if (!isKept(peripheral) || error || !value) return;
    // A keep-alive answer looks just like a notification. One value of the stream's characteristic
    // is skipped after such a read; a battery value arriving in between is handled as usual and
    // leaves the flag set.
    if (dropNextReading_ && streamingCharacteristic_ && changed.uuid == streamingCharacteristic_->uuid) {
        dropNextReading_ = false;
        return;
    }
    const BluetoothUUID& uuid = changed.uuid;
    if (uuid == GATT::firmwareVersion) {
        setFirmware(decodedText(*value));
        // A firmware value that comes when a stream is already chosen changes the text alone;
        // without the check it would subscribe a second time.
        if (!streamingCharacteristic_) startStream();
    } else if (uuid == GATT::hardwareVersion) {
        setHardware(decodedText(*value));
    } else if (uuid == GATT::serialNumber) {
        setSerial(decodedText(*value));
    } else if (uuid == GATT::batteryLevel) {
        // The level is the first byte: 0x64 gives 100. An empty value has no first byte and clears
        // the level.
        setBatteryRaw(value->empty() ? std::nullopt : std::optional<int>(value->front()));
    } else if (uuid == GATT::calibrationData) {
        calibrationArrived(*value);
    } else if (uuid == GATT::pressureRawData) {
        rawSampleArrived(*value);
    } else if (uuid == GATT::pressureCalculatedData || uuid == GATT::unknownAF04 ||
               uuid == GATT::gyroOrientation) {
        probeValueArrived(uuid, *value);
    } else if (uuid == GATT::pressureMeasurementV1) {
        if (const auto pressure = VentaroProtocol::parsePressureV1(*value)) deliver(*pressure);
    }
}

// The pressure calculation of firmware-2 trainers

void VentaroDevice::calibrationArrived(const CharacteristicValue& value) {
    auto coefficients = VentaroProtocol::parseCalibration(value);
    const GattCharacteristic* raw = characteristic(GATT::pressureRawData);
    // One message covers both cases, and nothing has been stored when it is shown.
    if (!coefficients || !raw) {
        setStatus(Status::failed(badCalibrationMessage));
        return;
    }
    setCalibration(std::move(coefficients));
    streamingCharacteristic_ = *raw;
    central_->setNotifyValue(*peripheral_, *raw, true);
    setStatus(Status::Kind::streaming);
    startKeepAlive();
    // Has to follow the streaming status: without a stored factor it moves on to measuringDrift,
    // which a later streaming status would hide.
    configureCalculation();
}

// Starts the calculation afresh for the present formula and trainer. The datasheet formula needs
// the coefficients alone. The other one needs a drift factor too, taken from the store or else
// measured now.
void VentaroDevice::configureCalculation() {
    drift_.reset();
    calculator_.reset();
    setPressureCorrection(std::nullopt);
    if (formula_ == PressureFormula::datasheet) {
        // Also brings the status back when the formula is switched in the middle of a drift
        // measurement.
        setStatus(Status::Kind::streaming);
        return;
    }
    const std::optional<double> stored = deviceID_ ? corrections_.correction(*deviceID_) : std::nullopt;
    if (!stored) {
        startDriftMeasurement();
        return;
    }
    // The factor has to be set before resetBaseline(), which returns without a calculator when
    // there is none.
    setPressureCorrection(stored);
    resetBaseline();
    setStatus(Status::Kind::streaming);
}

void VentaroDevice::startDriftMeasurement() {
    if (!calibration_) return;
    drift_ = DriftMeasurement::start(*calibration_, clock_.now());
    // If no measurement can be started, correction and status stay as they are.
    if (!drift_) return;
    setPressureCorrection(std::nullopt);
    setStatus(Status::Kind::measuringDrift);
}

void VentaroDevice::finishDriftMeasurement(double factor) {
    // The factor was passed by value, so it survives the end of the measurement it came from.
    drift_.reset();
    setPressureCorrection(factor);
    // Stored per trainer, so that the next configureCalculation() finds it and skips the
    // measurement.
    if (deviceID_) corrections_.save(factor, *deviceID_);
    resetBaseline();
    setStatus(Status::Kind::streaming);
}

void VentaroDevice::rawSampleArrived(const CharacteristicValue& value) {
    // The sample's own index plays no part: readings are numbered as they are handed out.
    const auto sample = VentaroProtocol::parseRawSampleV2(value);
    if (!sample) return;
    // Comes before the drift check, so the probe also shows the samples that yield no reading.
    if (probe_) {
        probe_->raw = *sample;
        emit probeChanged();
    }
    // While a measurement runs, it takes every sample, including the one that completes it: the
    // first reading comes from the sample after that.
    if (drift_) {
        // No reading is handed out while the drift is measured.
        switch (drift_->push(*sample, clock_.now(), driftTimeout_)) {
            case DriftMeasurement::Progress::done:
                finishDriftMeasurement(drift_->correction());
                break;
            case DriftMeasurement::Progress::timedOut:
                drift_.reset();
                setStatus(Status::failed(driftFailedMessage));
                break;
            case DriftMeasurement::Progress::measuring:
                break;
        }
        return;
    }
    if (formula_ == PressureFormula::datasheet && calibration_) {
        // A sample the formula gives no result for is left out, and the timeline does not count
        // it.
        if (const auto reading = ms5607Datasheet(sample->rawPressure, sample->rawTemperature, *calibration_))
            deliver(reading->pressure);
    } else if (calculator_) {
        deliver(calculator_->pressure(sample->rawPressure, sample->rawTemperature));
    }
    // Otherwise there is nothing to compute with (the legacy formula after a failed measurement).
}

// Builds a new calculator from the coefficients and the factor, replacing the one before. Without
// either of them the calculator stays as it is.
void VentaroDevice::resetBaseline() {
    if (!calibration_ || !pressureCorrection_) return;
    calculator_ = PressureCalculator::make(*calibration_, *pressureCorrection_);
}

void VentaroDevice::setFormula(PressureFormula formula) {
    // The signal is sent for a real change only, but the lines after this block also run when the
    // same formula is set again, which restarts the calculation.
    if (formula_ != formula) {
        formula_ = formula;
        emit formulaChanged();
    }
    // When not kept for the next run, the choice still holds for this one.
    defaults_.trySet(formulaKey, std::string(rawValue(formula)));
    // Before the coefficients have arrived there is nothing to configure; calibrationArrived()
    // does it later with the formula chosen here.
    if (calibration_) configureCalculation();
}

void VentaroDevice::remeasureDrift() {
    if (!deviceID_ || !calibration_) return;
    // Removed before measuring, so that a measurement cut short leaves no old factor behind and
    // the next connection measures again.
    corrections_.remove(*deviceID_);
    startDriftMeasurement();
}

// Readings

void VentaroDevice::deliver(double pressure) {
    // Copied before stamp() updates the timeline, to tell afterwards whether this reading changed
    // the rate.
    const std::optional<double> rateBefore = measuredRate();
    const PressureReading reading =
        timeline_.stamp(pressure, clock_.now(), VentaroProtocol::timeBetweenReadings(protocolVersion()));
    if (measuredRate() != rateBefore) emit measuredRateChanged();
    // Stored ahead of the signal and the subscriber, so both find latest() already up to date.
    latest_ = reading;
    emit latestChanged();
    // Held for the call: the subscriber may replace or clear itself while it runs.
    if (const std::shared_ptr<const ReadingCallback> subscriber = onReading_) (*subscriber)(reading);
}

void VentaroDevice::setOnReading(ReadingCallback onReading) {
    // Only the step from no subscriber to one triggers a read at once. Replacing a subscriber
    // leaves it to the timer.
    const bool wasSet = onReading_ != nullptr;
    onReading_ = onReading ? std::make_shared<const ReadingCallback>(std::move(onReading)) : nullptr;
    if (!wasSet && onReading_) sendKeepAlive();
}

// Keep-alive: a trainer whose stream is read now and then keeps streaming.

void VentaroDevice::startKeepAlive() {
    keepAlive_ = clock_.scheduleRepeating(keepAliveInterval, weakCallback(this, [](VentaroDevice& device) {
                                              // The subscriber is checked at each tick, so one
                                              // that is set later is served without a new timer.
                                              if (device.onReading_) device.sendKeepAlive();
                                          }));
}

void VentaroDevice::sendKeepAlive() {
    if (!isStreaming() || !peripheral_ || !streamingCharacteristic_ ||
        !streamingCharacteristic_->has(CharacteristicProperty::read))
        return;
    // Raised before the request, as the answer may arrive within the call, and after the checks,
    // as a flag without a read would swallow a real reading.
    dropNextReading_ = true;
    central_->readValue(*peripheral_, *streamingCharacteristic_);
}

// Diagnostics probe

void VentaroDevice::startProbe() {
    if (!peripheral_) return;
    // Created before the requests, since probeValueArrived() ignores values while there is no
    // probe. A restart begins with both counts at 0.
    setProbe(Probe{});
    if (const GattCharacteristic* af04 = characteristic(GATT::unknownAF04))
        central_->readValue(*peripheral_, *af04);
    for (const BluetoothUUID& uuid : {GATT::pressureCalculatedData, GATT::gyroOrientation}) {
        if (const GattCharacteristic* watched = characteristic(uuid))
            central_->setNotifyValue(*peripheral_, *watched, true);
    }
}

void VentaroDevice::stopProbe() {
    // Without a trainer there is nothing to unsubscribe from, but the probe goes away all the
    // same.
    if (peripheral_) {
        for (const BluetoothUUID& uuid : {GATT::pressureCalculatedData, GATT::gyroOrientation}) {
            if (const GattCharacteristic* watched = characteristic(uuid))
                central_->setNotifyValue(*peripheral_, *watched, false);
        }
    }
    setProbe(std::nullopt);
}

void VentaroDevice::probeValueArrived(const BluetoothUUID& uuid, const CharacteristicValue& value) {
    // Notifications already on their way can arrive after stopProbe().
    if (!probe_) return;
    if (uuid == GATT::pressureCalculatedData) {
        probe_->calculatedPressure = value;
        ++probe_->calculatedPressureCount;
    } else if (uuid == GATT::unknownAF04) {
        probe_->af04 = value;
    } else {
        // Just the orientation sensor is left here, because valueUpdated() calls this for three
        // characteristics.
        probe_->gyro = value;
        ++probe_->gyroCount;
    }
    emit probeChanged();
}

// Single-value observable fields notify only when they change; the probe on every write.

void VentaroDevice::setFirmware(std::optional<std::string> text) {
    if (firmware_ == text) return;
    firmware_ = std::move(text);
    emit firmwareChanged();
}

void VentaroDevice::setHardware(std::optional<std::string> text) {
    if (hardware_ == text) return;
    hardware_ = std::move(text);
    emit hardwareChanged();
}

void VentaroDevice::setSerial(std::optional<std::string> text) {
    if (serial_ == text) return;
    serial_ = std::move(text);
    emit serialChanged();
}

void VentaroDevice::setBatteryRaw(std::optional<int> level) {
    if (batteryRaw_ == level) return;
    batteryRaw_ = level;
    emit batteryRawChanged();
}

void VentaroDevice::setCalibration(std::optional<std::vector<std::uint16_t>> coefficients) {
    // Compares the coefficients one by one. A reconnect with the same ones stays silent, yet
    // calibrationArrived() configures the calculation anyway.
    if (calibration_ == coefficients) return;
    calibration_ = std::move(coefficients);
    emit calibrationChanged();
}

void VentaroDevice::setPressureCorrection(std::optional<double> factor) {
    // Clearing an empty factor is silent, so when configureCalculation() and
    // startDriftMeasurement() both clear it in a row, listeners hear of it at most once.
    if (pressureCorrection_ == factor) return;
    pressureCorrection_ = factor;
    emit pressureCorrectionChanged();
}

void VentaroDevice::setProbe(std::optional<Probe> probe) {
    probe_ = std::move(probe);
    emit probeChanged();
}

}  // namespace ventaro
