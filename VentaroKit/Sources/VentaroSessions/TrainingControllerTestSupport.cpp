/*
 * Builds short timed exercises and a fixture that drives a training session through simulated
 * Bluetooth links. Tests call the connect helpers first, then feed pressure and pulse packets,
 * which reach the controller through the device objects. Everything shares one manual clock, and
 * the helpers that cause Bluetooth events run the posted work before returning, so a test can
 * check the effect at once.
 */
#include "VentaroSessions/TrainingControllerTestSupport.h"

#include <utility>

#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedOximeter.h"
#include "VentaroBluetooth/ScriptedTrainer.h"

namespace ventaro::fixtures {

const QUuid TrainingControllerFixture::trainerID =
    QUuid::fromString(QStringLiteral("7E1A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
const QUuid TrainingControllerFixture::oximeterID =
    QUuid::fromString(QStringLiteral("0A1B2C3D-0001-4E5F-8A9B-0C1D2E3F4A5B"));

Exercise timedExercise(std::initializer_list<TimedSegment> segments, std::optional<std::int64_t> repeat,
                       std::optional<std::int64_t> rounds) {
    Exercise exercise;
    exercise.id = 3000001;
    exercise.key = "test";
    exercise.name = "Test exercise";
    // The session tests compute their expected flow with this same dial, so change both together.
    exercise.dials = PerLevel<DialSetting>(DialSetting{"C", "3"});
    Exercise::Pattern pattern{.repeat = repeat};
    for (const TimedSegment& s : segments)
        pattern.segments.push_back({.ventilation = s.ventilation,
                                    .direction = s.direction,
                                    .text = s.text,
                                    .durationMs = PerLevel(s.ms)});
    exercise.patterns = {pattern};
    exercise.rounds = rounds;
    return exercise;
}

Exercise inOutExercise() {
    using V = Exercise::Ventilation;
    using D = Exercise::Direction;
    // At a reading every 20 ms, 4010 ms falls between two readings: a segment ends after 201
    // steps, at 4020 ms, with no tie at the boundary.
    return timedExercise({{V::normal, D::in, 4010, "BREATHE IN"}, {V::normal, D::out, 4010, "BREATHE OUT"}},
                         2, 1);
}

Exercise holdExercise() {
    using V = Exercise::Ventilation;
    using D = Exercise::Direction;
    return timedExercise({{V::normal, D::in, 2010, "BREATHE IN"}, {V::hold, D::undefined, 3010, "HOLD"}}, 1,
                         1);
}

TrainingControllerFixture::TrainingControllerFixture() {
    // The device takes ownership below; the raw pointer kept for scripting is valid only as long
    // as the device keeps its central.
    auto scriptedTrainer = std::make_unique<ScriptedBluetoothCentral>(clock);
    trainerCentral = scriptedTrainer.get();
    trainer = std::make_unique<VentaroDevice>(std::move(scriptedTrainer), corrections, defaults, clock);
    trainerCentral->addPeripheral(ScriptedTrainer::firmware1(trainerID));
    trainerCentral->setState(CentralState::poweredOn);

    auto scriptedOximeter = std::make_unique<ScriptedBluetoothCentral>(clock);
    oximeterCentral = scriptedOximeter.get();
    oximeter = std::make_unique<OximeterDevice>(std::move(scriptedOximeter), defaults, clock);
    oximeterCentral->addPeripheral(ScriptedOximeter::peripheral(oximeterID));
    oximeterCentral->setState(CentralState::poweredOn);
    clock.runPosted();
}

void TrainingControllerFixture::connectTrainer() {
    trainer->scan();
    clock.runPosted();
    // A failed assertion leaves only this helper, and the calling test still runs on.
    ASSERT_TRUE(trainer->isStreaming());
}

void TrainingControllerFixture::connectOximeter() {
    oximeter->scan();
    clock.runPosted();
    ASSERT_TRUE(oximeter->isConnected());
}

std::unique_ptr<TrainingController> TrainingControllerFixture::makeController(
    Exercise exercise, std::int64_t durationSec, TrainingController::LungTest lungTest) {
    return std::make_unique<TrainingController>(clock, *trainer, std::move(exercise), TrainingLevel::beginner,
                                                durationSec, lungTest);
}

void TrainingControllerFixture::send(double hPa, int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves before each packet, so 40 readings take 0.8 s of clock but give 0.78 s of
        // paced time, which starts at the first reading.
        clock.advance(period);
        trainerCentral->notify(trainerID, GATT::pressureMeasurementV1, ScriptedTrainer::firmware1Packet(hPa));
        clock.runPosted();
    }
}

void TrainingControllerFixture::sendPulse(std::uint8_t bpm, std::uint8_t oxygen, std::uint8_t perfusion) {
    // The clock stays put here; a test that needs pulses at different times must advance it
    // between calls.
    oximeterCentral->notify(oximeterID, ScriptedOximeter::dataCharacteristic(),
                            ScriptedOximeter::readingPacket(bpm, oxygen, perfusion));
    clock.runPosted();
}

void TrainingControllerFixture::dropTrainer() {
    // Only the loss is delivered here. Reconnecting takes a retry, so the test must advance the
    // clock afterwards.
    trainerCentral->dropLink(trainerID, BluetoothError{"The connection has timed out unexpectedly."});
    clock.runPosted();
}

}  // namespace ventaro::fixtures
