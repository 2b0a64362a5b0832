#pragma once

// A training session against a scripted firmware-1 trainer (a reading every 20 ms) and a scripted
// oximeter, on a manual clock that moves 20 ms with each reading.

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QUuid>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroSessions/GamePhase.h"
#include "VentaroSessions/TrainingController.h"

namespace ventaro::fixtures {

// An exercise of one pattern of timed segments, at every level the same.
struct TimedSegment {
    Exercise::Ventilation ventilation;
    Exercise::Direction direction;
    std::int64_t ms;
    const char* text;
};
Exercise timedExercise(std::initializer_list<TimedSegment> segments, std::optional<std::int64_t> repeat,
                       std::optional<std::int64_t> rounds);
// Segment lengths fall between two sample times (readings come every 20 ms), so that no sample
// sits on a segment's end, where the rounding of sample times would decide.
// Breathe in 4.01 s, out 4.01 s, twice in one round.
Exercise inOutExercise();
// Breathe in 2.01 s, hold 3.01 s, once.
Exercise holdExercise();

class TrainingControllerFixture : public ::testing::Test {
protected:
    static constexpr double ambient = 1000;  // hPa
    static constexpr double period = 0.02;   // s between the trainer's readings

    TrainingControllerFixture();

    void connectTrainer();
    void connectOximeter();
    std::unique_ptr<TrainingController> makeController(Exercise exercise, std::int64_t durationSec = 60,
                                                       TrainingController::LungTest lungTest = {});

    // Readings of one pressure, each 20 ms after the previous one.
    void send(double hPa, int count = 1);
    // The ten steady readings that complete a zeroing.
    void zero() { send(ambient, 10); }
    // Moves time on without readings (posted work runs, timers fire).
    void wait(double seconds) { clock.advance(seconds); }
    void sendPulse(std::uint8_t bpm, std::uint8_t oxygen = 98, std::uint8_t perfusion = 45);
    // The trainer's link drops; the trainer watch then reconnects it.
    void dropTrainer();
    // Stops a started game controller while zeroing, once zeroed and after one sample: only the
    // game that took the sample stays, no later reading moves it, and a stop clears the trainer's
    // subscriber even when the game had finished. progress tells how far the game got.
    template <class Controller, class Progress>
    void expectStoppingKeepsAPlayedGame(Controller& controller, Progress progress) {
        struct Case {
            const char* when;
            int readings;  // after the start, the zeroing's included
            GamePhase after;
        };
        for (const Case& c : std::vector<Case>{{"zeroing", 5, GamePhase::idle},
                                               {"zeroed", 10, GamePhase::idle},
                                               {"one sample", 11, GamePhase::finished}}) {
            SCOPED_TRACE(c.when);
            controller.start();
            send(ambient, c.readings);
            controller.stop();
            EXPECT_EQ(controller.phase(), c.after);
            const auto reached = progress(controller.game());
            send(ambient, 3);
            EXPECT_EQ(progress(controller.game()), reached);
        }
        int delivered = 0;
        trainer->setOnReading([&](const PressureReading&) { ++delivered; });
        controller.stop();
        EXPECT_EQ(controller.phase(), GamePhase::finished);
        send(ambient);
        EXPECT_EQ(delivered, 0);
    }

    ManualClock clock;
    InMemoryDefaults defaults;
    UserDefaultsCorrectionStore corrections{defaults};
    ScriptedBluetoothCentral* trainerCentral = nullptr;  // owned by trainer
    std::unique_ptr<VentaroDevice> trainer;
    ScriptedBluetoothCentral* oximeterCentral = nullptr;  // owned by oximeter
    std::unique_ptr<OximeterDevice> oximeter;
    static const QUuid trainerID;
    static const QUuid oximeterID;
};

}  // namespace ventaro::fixtures
