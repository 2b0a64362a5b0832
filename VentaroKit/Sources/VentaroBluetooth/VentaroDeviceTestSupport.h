#pragma once

// A trainer object on a scripted central and a manual clock, for the trainer object's tests.

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <QUuid>

#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"

namespace ventaro {

void PrintTo(const VentaroDeviceStatus& status, std::ostream* out);

namespace fixtures {

extern const QUuid airID;    // a firmware-1 trainer
extern const QUuid proID;    // a firmware-2 trainer
extern const QUuid strapID;  // a heart-rate strap, not a trainer

ScriptedPeripheral strap();

class VentaroDeviceFixture : public ::testing::Test {
protected:
    VentaroDeviceFixture() { recreate(); }

    // A new central (nothing scripted, state unknown) and a new trainer object on the same defaults.
    void recreate();
    // Delivers the answers the central has posted, and what they lead to.
    void settle() { clock.runPosted(); }
    void powerOn() { central->setState(CentralState::poweredOn); }
    // How many requests of the central's log read as text ("read 2A26", "notify on AF02").
    int requested(const std::string& text) const;
    // Counts the emissions of one of the trainer object's signals.
    template <class Signal>
    std::shared_ptr<int> count(Signal signal) {
        auto emitted = std::make_shared<int>(0);
        QObject::connect(device.get(), signal, device.get(), [emitted] { ++*emitted; });
        return emitted;
    }

    ManualClock clock;
    InMemoryDefaults defaults;
    UserDefaultsCorrectionStore corrections{defaults};
    ScriptedBluetoothCentral* central = nullptr;  // owned by device
    std::unique_ptr<VentaroDevice> device;
};

}  // namespace fixtures
}  // namespace ventaro
