#pragma once

// The devices of a run without a radio (pneumora --scripted-devices): a firmware-1 trainer that
// breathes a steady pattern, six breaths a minute, and holds still while a session zeroes it, as a
// user is told to, starting the pattern afresh after; and an oximeter with a calm pulse and its pulse
// wave, each on a scripted central of its own, known to the system. The trainer is remembered in
// the standard defaults given, so auto-connect finds it as it would the user's own; the oximeter is
// found by a scan and then remembers itself.

#include <memory>

#include <QUuid>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class ScriptedDevices {
public:
    static const QUuid trainerID;
    static const QUuid oximeterID;
    static constexpr double breathSeconds = 10;
    static constexpr double swingHPa = 12;  // the breath's pressure above and below the air's
    static constexpr double airHPa = 1013.25;
    // Longer than any zeroing takes (60 readings at most).
    static constexpr double stillSeconds = 2;

    // The clock must outlive this object and the centrals.
    ScriptedDevices(Clock& clock, Defaults& standardDefaults);
    ~ScriptedDevices();
    ScriptedDevices(const ScriptedDevices&) = delete;
    ScriptedDevices& operator=(const ScriptedDevices&) = delete;

    // Each can be taken once, by the device object that owns it from then on.
    std::unique_ptr<BluetoothCentral> takeTrainerCentral() { return std::move(trainerCentral_); }
    std::unique_ptr<BluetoothCentral> takeOximeterCentral() { return std::move(oximeterCentral_); }

    // The trainer's pressure `seconds` into the pattern.
    static double pressure(double seconds);

    // Powers both centrals on, looks for the oximeter and starts the two streams; the trainer
    // object's zeroings are watched while both exist.
    void start(VentaroDevice& trainer, OximeterDevice& oximeter);

private:
    void breathe();

    Clock& clock_;
    std::unique_ptr<ScriptedBluetoothCentral> trainerCentral_;
    std::unique_ptr<ScriptedBluetoothCentral> oximeterCentral_;
    ScriptedBluetoothCentral* trainer_;
    ScriptedBluetoothCentral* oximeter_;
    Date started_{};
    Date breathStart_{};  // of the breathing pattern, after the last zeroing
    Date stillUntil_{};
    QMetaObject::Connection zeroings_;
    TimerHandle breathing_;
    TimerHandle pulse_;
    TimerHandle wave_;
};

}  // namespace ventaro
