/*
 * Feeds made-up readings to a trainer and an oximeter through two scripted Bluetooth centrals,
 * using repeating timers on one shared clock. The constructor gives each central its peripheral;
 * the device objects then take ownership of the centrals, while the raw pointers kept here go on
 * sending through them. Starting comes last, because it needs both device objects. A zeroing moves
 * the two times that each breath sample reads, so the pressure holds still and the pattern then
 * begins again.
 */
#include "Pneumora/App/ScriptedDevices.h"

#include <cmath>
#include <numbers>

#include "Pneumora/App/AutoConnect.h"
#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroBluetooth/ScriptedTrainer.h"

namespace ventaro {
namespace {
constexpr double sampleSeconds = 0.02;  // the firmware-1 trainer's rate
constexpr double pulseSeconds = 1;
constexpr std::uint8_t pulse = 62;
constexpr double waveSeconds = 0.25;
constexpr int waveRate = 40;  // samples per second

// The pulse wave at the scripted pulse: a quick rise and a slow fall each beat.
std::uint8_t waveSample(double seconds) {
    // A beat lasts 60/62 s, and the remainder is how far into it the time falls. At 1 s that is
    // 0.033, so the height is 0.22 and the sample 25.
    const double beat = std::fmod(seconds * pulse / 60.0, 1.0);
    const double height = beat < 0.15 ? beat / 0.15 : std::exp(-(beat - 0.15) * 4);
    return static_cast<std::uint8_t>(10 + 70 * height);
}
}  // namespace

const QUuid ScriptedDevices::trainerID = QUuid::fromString(QStringLiteral("5C41D7E0-0001-4E2B-9C1A-7E5D3B8F0A01"));
const QUuid ScriptedDevices::oximeterID = QUuid::fromString(QStringLiteral("5C41D7E0-0002-4E2B-9C1A-7E5D3B8F0A02"));

ScriptedDevices::ScriptedDevices(Clock& clock, Defaults& standardDefaults)
    : clock_(clock),
      trainerCentral_(std::make_unique<ScriptedBluetoothCentral>(clock)),
      oximeterCentral_(std::make_unique<ScriptedBluetoothCentral>(clock)),
      trainer_(trainerCentral_.get()),
      oximeter_(oximeterCentral_.get()) {
    ScriptedPeripheral trainer = ScriptedTrainer::firmware1(trainerID);
    trainer.knownToSystem = true;
    trainerCentral_->addPeripheral(trainer);
    ScriptedPeripheral oximeter = ScriptedOximeter::peripheral(oximeterID);
    oximeter.knownToSystem = true;
    oximeterCentral_->addPeripheral(oximeter);

    // QUuid prints lower case in braces unless told otherwise, so both are changed before the ID
    // is stored.
    standardDefaults.trySet(AutoConnect::trainerIDKey, trainerID.toString(QUuid::WithoutBraces).toUpper().toStdString());
    standardDefaults.tryRemove(AutoConnect::trainerNameKey);
}

// The lambda captures this and has no receiver object that would end the connection, so a later
// zeroing would run on a destroyed object.
ScriptedDevices::~ScriptedDevices() { QObject::disconnect(zeroings_); }

double ScriptedDevices::pressure(double seconds) {
    return airHPa + swingHPa * std::sin(2 * std::numbers::pi * seconds / breathSeconds);
}

void ScriptedDevices::start(VentaroDevice& trainer, OximeterDevice& oximeter) {
    started_ = clock_.now();
    breathStart_ = started_;
    // Connected before the power comes on, so no zeroing is missed. One at 100 s holds the air's
    // pressure until 102 s, where the sine starts from zero and the pressure doesn't jump.
    zeroings_ = QObject::connect(&trainer, &VentaroDevice::baselineReset, [this] {
        stillUntil_ = clock_.now() + stillSeconds;
        breathStart_ = stillUntil_;
    });
    trainer_->setState(CentralState::poweredOn);
    oximeter_->setState(CentralState::poweredOn);
    oximeter.scan();
    breathing_ = clock_.scheduleRepeating(sampleSeconds, [this] { breathe(); });
    pulse_ = clock_.scheduleRepeating(pulseSeconds, [this] {
        oximeter_->notify(oximeterID, ScriptedOximeter::dataCharacteristic(), ScriptedOximeter::readingPacket(pulse));
    });
    wave_ = clock_.scheduleRepeating(waveSeconds, [this] {
        const double now = clock_.now() - started_;
        std::vector<std::uint8_t> samples;
        // A packet holds 0.25 * 40 = 10 samples. Counting from the start keeps the beat unbroken
        // across packets: one sent at 0.25 s ends with the sample for 0.475 s, and the next begins
        // at 0.5 s.
        for (int i = 0; i < int(waveSeconds * waveRate); ++i) samples.push_back(waveSample(now + double(i) / waveRate));
        oximeter_->notify(oximeterID, ScriptedOximeter::dataCharacteristic(), ScriptedOximeter::waveformPacket(samples));
    });
}

void ScriptedDevices::breathe() {
    // Delivered only while the trainer object listens; otherwise the value just waits.
    const Date now = clock_.now();
    const double hPa = now < stillUntil_ ? airHPa : pressure(now - breathStart_);
    trainer_->notify(trainerID, GATT::pressureMeasurementV1, ScriptedTrainer::firmware1Packet(hPa));
}

}  // namespace ventaro
