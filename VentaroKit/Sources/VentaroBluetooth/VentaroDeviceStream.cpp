/*
 * Takes a connected trainer from finished discovery to a running stream of readings, as the
 * listener of its link. The device information is requested first, and the firmware's answer picks
 * the path: generation 2 reads its calibration and then subscribes to raw samples, any other
 * subscribes to the pressure characteristic directly. Incoming values are sorted by UUID, and the
 * pressures of both paths meet in deliver(), which stamps them and hands them out. When the
 * connection is cleared, everything learned from the trainer is dropped, while the reading
 * subscriber stays for the next connection.
 */
#include "VentaroBluetooth/VentaroDeviceStream.h"

#include <utility>

#include <QString>

#include "VentaroBluetooth/GATT.h"
#include "VentaroCore/VentaroProtocol.h"
#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

constexpr double keepAliveInterval = 30.0;  // seconds
using Kind = VentaroDeviceStatus::Kind;

// Invalid sequences become replacement characters; nothing is trimmed.
std::string decodedText(const CharacteristicValue& value) {
    // The length is passed along because the bytes carry no terminator. An empty value gives an
    // empty string, which is not the same as a missing one.
    return QString::fromUtf8(reinterpret_cast<const char*>(value.data()),
                             static_cast<qsizetype>(value.size()))
        .toStdString();
}

}  // namespace

VentaroDeviceStream::VentaroDeviceStream(VentaroDeviceLink& link, VentaroDeviceCalibration& calibration,
                                         Clock& clock, std::function<void()> latestChanged, QObject* parent)
    : QObject(parent),
      link_(link),
      calibration_(calibration),
      clock_(clock),
      latestChanged_(std::move(latestChanged)) {
    // Done in the body, when all members exist, as the link may call the listener from here on.
    link_.setListener(this);
}

VentaroDeviceStream::~VentaroDeviceStream() {
    // The link outlives this object and would otherwise keep calling a destroyed listener.
    link_.setListener(nullptr);
}

std::string VentaroDeviceStream::protocolVersion() const {
    return VentaroProtocol::majorVersion(firmware_);
}

// Device information and the start of the stream

void VentaroDeviceStream::trainerDiscovered() {
    // Characteristics the trainer lacks are skipped. The firmware is not in this list because its
    // answer also starts the stream.
    for (const BluetoothUUID& uuid : {GATT::hardwareVersion, GATT::serialNumber, GATT::batteryLevel}) {
        if (const GATTCharacteristic* info = link_.characteristic(uuid)) link_.read(*info);
    }
    const GATTCharacteristic* battery = link_.characteristic(GATT::batteryLevel);
    // The read above fetches the present level; the subscription brings later changes, where the
    // trainer offers them.
    if (battery && battery->has(CharacteristicProperty::notify)) link_.subscribe(*battery, true);
    // The firmware's answer starts the stream; without it the trainer counts as the first generation.
    if (const GATTCharacteristic* firmware = link_.characteristic(GATT::firmwareVersion)) {
        link_.read(*firmware);
    } else {
        startStream();
    }
}

void VentaroDeviceStream::startStream() {
    // Whatever is not generation 2 goes this way, an unknown firmware included.
    if (protocolVersion() != "2") {
        if (const GATTCharacteristic* pressure = link_.characteristic(GATT::pressureMeasurementV1)) {
            stream(*pressure);
        } else {
            link_.setStatus(VentaroDeviceStatus::failed(noPressureMessage));
        }
        return;
    }
    if (const GATTCharacteristic* calibration = link_.characteristic(GATT::calibrationData)) {
        // Nothing streams yet: calibrationArrived() goes on when the answer comes.
        link_.read(*calibration);
    } else {
        link_.setStatus(VentaroDeviceStatus::failed(noCalibrationMessage));
    }
}

void VentaroDeviceStream::stream(const GATTCharacteristic& characteristic) {
    // Kept as a copy, so that keep-alive reads and the check for dropped answers need no new
    // lookup in the link.
    streamingCharacteristic_ = characteristic;
    link_.subscribe(characteristic, true);
    link_.setStatus(Kind::streaming);
    // The timer runs as long as the connection, whether or not anyone subscribes; a tick without a
    // subscriber does nothing.
    keepAlive_ =
        clock_.scheduleRepeating(keepAliveInterval, weakCallback(this, [](VentaroDeviceStream& self) {
                                     if (self.onReading_) self.sendKeepAlive();
                                 }));
}

void VentaroDeviceStream::valueArrived(const GATTCharacteristic& changed, const CharacteristicValue& value) {
    const BluetoothUUID& uuid = changed.uuid;
    // The answer to a read comes in through the same call as a notification. After a keep-alive
    // read, the next value with the stream's UUID is therefore left out; values of other
    // characteristics pass and leave the flag set.
    if (dropNextReading_ && streamingCharacteristic_ && uuid == streamingCharacteristic_->uuid) {
        dropNextReading_ = false;
        return;
    }
    // Readings first: they arrive fifty times a second, everything else now and then.
    if (uuid == GATT::pressureMeasurementV1) {
        if (const auto pressure = VentaroProtocol::parsePressureV1(value)) deliver(*pressure);
    } else if (uuid == GATT::pressureRawData) {
        rawSampleArrived(value);
    } else if (uuid == GATT::firmwareVersion) {
        setFirmware(decodedText(value));
        // Once a stream is chosen, a further firmware value updates the text but does not start a
        // second stream.
        if (!streamingCharacteristic_) startStream();
    } else if (uuid == GATT::hardwareVersion) {
        setHardware(decodedText(value));
    } else if (uuid == GATT::serialNumber) {
        setSerial(decodedText(value));
    } else if (uuid == GATT::batteryLevel) {
        // The level is the first byte, so 0x57 gives 87. An empty value clears the level, since
        // front() needs at least one byte.
        setBatteryRaw(value.empty() ? std::nullopt : std::optional<int>(value.front()));
    } else if (uuid == GATT::calibrationData) {
        calibrationArrived(value);
    } else if (uuid == GATT::pressureCalculatedData || uuid == GATT::unknownAF04 ||
               uuid == GATT::gyroOrientation) {
        probeValueArrived(uuid, value);
    }
}

// Firmware-2 trainers

void VentaroDeviceStream::calibrationArrived(const CharacteristicValue& value) {
    auto coefficients = VentaroProtocol::parseCalibration(value);
    const GATTCharacteristic* raw = link_.characteristic(GATT::pressureRawData);
    // Both are checked before anything is stored: coefficients are of no use without raw samples,
    // and raw samples give no pressure without coefficients.
    if (!coefficients || !raw) {
        link_.setStatus(VentaroDeviceStatus::failed(badCalibrationMessage));
        return;
    }
    // The coefficients have to be in place before the subscription, as the first raw sample may
    // follow it at once.
    calibration_.setCalibration(std::move(coefficients));
    stream(*raw);
    calibration_.configure();
}

void VentaroDeviceStream::rawSampleArrived(const CharacteristicValue& value) {
    // The sample's own index plays no part: readings are numbered as they are handed out.
    const auto sample = VentaroProtocol::parseRawSampleV2(value);
    if (!sample) return;
    // The probe gets the sample before the calculation, so it shows raw values even while no
    // pressure comes out of them.
    if (probe_) {
        probe_->raw = *sample;
        emit probeChanged();
    }
    if (const auto pressure = calibration_.pressure(*sample)) deliver(*pressure);
}

// Readings

void VentaroDeviceStream::deliver(double pressure) {
    // A copy, because measuredRate() returns a reference into the timeline that stamp() is about
    // to update; a reference would compare the new rate with itself.
    const std::optional<double> rateBefore = measuredRate();
    const PressureReading reading = timeline_.stamp(pressure, clock_.now(), readingPeriodMs_);
    if (measuredRate() != rateBefore) emit measuredRateChanged();
    // Stored before anyone is told, so that latest() already agrees with the reading the
    // subscriber receives.
    latest_ = reading;
    latestChanged_();
    // Held for the call: the subscriber may replace or clear itself while it runs.
    if (const std::shared_ptr<const ReadingCallback> subscriber = onReading_) (*subscriber)(reading);
}

void VentaroDeviceStream::setOnReading(ReadingCallback onReading) {
    // Swapping one subscriber for another sends no extra read; going from none to one does.
    const bool wasSet = onReading_ != nullptr;
    onReading_ = onReading ? std::make_shared<const ReadingCallback>(std::move(onReading)) : nullptr;
    if (!wasSet && onReading_) sendKeepAlive();
}

// Keep-alive: a trainer whose stream is read now and then keeps streaming.
void VentaroDeviceStream::sendKeepAlive() {
    if (link_.status().kind != Kind::streaming || !link_.hasTrainer() || !streamingCharacteristic_ ||
        !streamingCharacteristic_->has(CharacteristicProperty::read))
        return;
    // Set after the checks and before the read: an early return must not cost a real reading, and
    // an answer may come back during the call.
    dropNextReading_ = true;
    link_.read(*streamingCharacteristic_);
}

// Diagnostics probe

void VentaroDeviceStream::startProbe() {
    if (!link_.hasTrainer()) return;
    // The empty probe has to exist before the requests go out, as values are discarded without
    // one. Starting again resets both counts to 0.
    setProbe(VentaroDeviceProbe{});
    if (const GATTCharacteristic* af04 = link_.characteristic(GATT::unknownAF04)) link_.read(*af04);
    for (const BluetoothUUID& uuid : {GATT::pressureCalculatedData, GATT::gyroOrientation}) {
        if (const GATTCharacteristic* watched = link_.characteristic(uuid)) link_.subscribe(*watched, true);
    }
}

void VentaroDeviceStream::stopProbe() {
    if (link_.hasTrainer()) {
        for (const BluetoothUUID& uuid : {GATT::pressureCalculatedData, GATT::gyroOrientation}) {
            if (const GATTCharacteristic* watched = link_.characteristic(uuid))
                link_.subscribe(*watched, false);
        }
    }
    setProbe(std::nullopt);
}

void VentaroDeviceStream::probeValueArrived(const BluetoothUUID& uuid, const CharacteristicValue& value) {
    // A value may still arrive after the probe was stopped.
    if (!probe_) return;
    if (uuid == GATT::pressureCalculatedData) {
        probe_->calculatedPressure = value;
        ++probe_->calculatedPressureCount;
    } else if (uuid == GATT::unknownAF04) {
        probe_->af04 = value;
    } else {
        // What remains is the orientation sensor, as valueArrived() passes on three UUIDs and two
        // are handled above.
        probe_->gyro = value;
        ++probe_->gyroCount;
    }
    emit probeChanged();
}

// The end of a connection

void VentaroDeviceStream::connectionCleared() {
    keepAlive_.cancel();
    dropNextReading_ = false;
    // With this empty, the next trainer's firmware answer can start a stream again.
    streamingCharacteristic_.reset();
    setFirmware(std::nullopt);
    setHardware(std::nullopt);
    setSerial(std::nullopt);
    setBatteryRaw(std::nullopt);
    calibration_.clear();
    setProbe(std::nullopt);
    // Asked before the timeline is replaced, since the new one has no rate left to compare with.
    const bool hadRate = measuredRate().has_value();
    timeline_ = ReadingTimeline{};
    if (hadRate) emit measuredRateChanged();
    latest_.reset();
    latestChanged_();
}

// Single-value observable fields notify only when they change; the probe on every write.

void VentaroDeviceStream::setFirmware(std::optional<std::string> text) {
    // The generation's reading period is looked up here, not with every reading.
    readingPeriodMs_ = VentaroProtocol::timeBetweenReadings(VentaroProtocol::majorVersion(text));
    // Comes last because it moves the text away, and so that the reading period already fits when
    // listeners hear of the new firmware.
    assignIfChanged(firmware_, std::move(text), this, &VentaroDeviceStream::firmwareChanged);
}

void VentaroDeviceStream::setHardware(std::optional<std::string> text) {
    assignIfChanged(hardware_, std::move(text), this, &VentaroDeviceStream::hardwareChanged);
}

void VentaroDeviceStream::setSerial(std::optional<std::string> text) {
    assignIfChanged(serial_, std::move(text), this, &VentaroDeviceStream::serialChanged);
}

void VentaroDeviceStream::setBatteryRaw(std::optional<int> level) {
    assignIfChanged(batteryRaw_, level, this, &VentaroDeviceStream::batteryRawChanged);
}

void VentaroDeviceStream::setProbe(std::optional<VentaroDeviceProbe> probe) {
    // Not compared with the old probe, so replacing an empty probe with an empty one notifies too.
    probe_ = std::move(probe);
    emit probeChanged();
}

}  // namespace ventaro
