/*
 * Drives the policy through a scripted trainer and a manual clock and judges it mainly by how
 * often it asks to reconnect. Each test calls reset() first to fill the defaults and build trainer
 * and policy, then start() and powerOn(), in either order, to bring about the idle status the
 * policy reacts to. Tests of failures hold connects back, so that they can refuse them at a chosen
 * moment and move the clock to either side of the two-second limit.
 */
#include "Pneumora/App/AutoConnect.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroBluetooth/VentaroDeviceTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;
using Kind = VentaroDeviceStatus::Kind;
using Request = ScriptedRequest::Kind;

// Upper case without braces, the form remember() stores. The tests compare it as text, so another
// spelling of the same identifier would not match.
const std::string airText = "5A1C0001-2B3C-4D5E-8F90-A1B2C3D4E5F6";

class AutoConnectTest : public VentaroDeviceFixture {
protected:
    // A fresh trainer object and policy on the given settings, with the trainer in range.
    void reset(std::optional<DefaultsValue> onSwitch, std::optional<std::string> lastID,
               std::optional<std::string> lastName = std::nullopt) {
        // The defaults outlast a call, and the table test calls this once per case: without
        // clearing, one case would inherit the settings of another.
        for (const char* key : {AutoConnect::switchKey, AutoConnect::trainerIDKey, AutoConnect::trainerNameKey})
            defaults.remove(key);
        if (onSwitch) defaults.set(AutoConnect::switchKey, *onSwitch);
        if (lastID) defaults.set(AutoConnect::trainerIDKey, *lastID);
        if (lastName) defaults.set(AutoConnect::trainerNameKey, *lastName);
        // The policy holds a reference to the trainer, so it has to go before recreate() replaces
        // that trainer.
        autoConnect.reset();
        recreate();
        ScriptedPeripheral trainer = ScriptedTrainer::firmware1(airID);
        trainer.knownToSystem = true;
        central->addPeripheral(trainer);
        autoConnect = std::make_unique<AutoConnect>(*device, defaults, clock);
    }
    // How often the policy asked the trainer to reconnect: each ask looks the trainer up.
    int reconnects() const { return requested("knownPeripheral"); }
    // Brings the trainer to a failed status through a refused connect.
    void failConnecting(const std::string& message) {
        // Needs a connect that is still waiting, so the tests using this switch off automatic
        // connects first.
        central->fail(central->pending(Request::connect).at(0), BluetoothError{message});
        ASSERT_EQ(device->status(), VentaroDeviceStatus::failed(message));
    }

    // As a member of the derived fixture it is destroyed before the trainer, defaults and clock of
    // the base, which it refers to.
    std::unique_ptr<AutoConnect> autoConnect;
};

TEST_F(AutoConnectTest, AnIdleTrainerIsAskedForTheLastTrainerOnlyWhenEverythingAllows) {
    struct Case {
        const char* name;
        std::optional<DefaultsValue> onSwitch;
        std::optional<std::string> lastID;
        bool paused;
        int reconnects;
    };
    // Only a stored Boolean false switches the policy off. The text "no" and the number 0 are not
    // Booleans, so isOn() falls back to true and one reconnect is expected. A remembered text that
    // is no identifier counts like none at all.
    const std::vector<Case> cases = {
        {"switch absent", std::nullopt, airText, false, 1},
        {"switch on", true, airText, false, 1},
        {"switch off", false, airText, false, 0},
        {"switch holds text", std::string("no"), airText, false, 1},
        {"switch holds a number", std::int64_t{0}, airText, false, 1},
        {"no trainer remembered", std::nullopt, std::nullopt, false, 0},
        {"remembered text is no identifier", std::nullopt, std::string("living room"), false, 0},
        {"paused by the user", std::nullopt, airText, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset(c.onSwitch, c.lastID);
        autoConnect->setPausedByUser(c.paused);
        // The trainer is not idle yet, so starting asks for nothing; the one request expected in
        // some cases comes from the status change that powerOn() causes.
        autoConnect->start();
        powerOn();  // the trainer becomes idle
        EXPECT_EQ(reconnects(), c.reconnects);
        EXPECT_EQ(device->status(), c.reconnects > 0 ? Kind::connecting : Kind::idle);
        // The remembered trainer stays remembered whatever happened.
        EXPECT_EQ(defaults.text(AutoConnect::trainerIDKey), c.lastID);
    }
}

TEST_F(AutoConnectTest, ATrainerAlreadyIdleAtTheStartIsReconnectedAtOnce) {
    reset(std::nullopt, airText, "Living room trainer");
    powerOn();
    ASSERT_EQ(device->status(), Kind::idle);
    // No status change follows the power-on, so the request can only come from start() itself
    // looking at the current status.
    autoConnect->start();
    autoConnect->start();  // a second start adds nothing
    EXPECT_EQ(reconnects(), 1);
    EXPECT_EQ(device->deviceName(), "Living room trainer");
    settle();
    EXPECT_EQ(device->status(), Kind::streaming);
}

TEST_F(AutoConnectTest, StreamingRemembersTheTrainerAndLiftsThePause) {
    reset(std::nullopt, std::nullopt);
    autoConnect->start();
    // Set before the power-on, so the idle status that follows leads to no reconnect. The stream
    // then comes from the scan alone, and the pause must still be lifted.
    autoConnect->setPausedByUser(true);
    powerOn();
    device->scan();  // the user's own scan
    settle();
    ASSERT_EQ(device->status(), Kind::streaming);
    EXPECT_FALSE(autoConnect->pausedByUser());
    EXPECT_EQ(defaults.text(AutoConnect::trainerIDKey), airText);
    EXPECT_EQ(defaults.text(AutoConnect::trainerNameKey), "Ventaro Air 0042");
}

TEST_F(AutoConnectTest, ATrainerWithoutANameForgetsTheOldNameAndReconnectsWithoutOne) {
    reset(std::nullopt, std::nullopt, "Old trainer");
    ScriptedPeripheral nameless = ScriptedTrainer::firmware1(proID);
    nameless.name = std::nullopt;
    nameless.advertisement.localName = std::nullopt;
    nameless.knownToSystem = true;
    central->addPeripheral(nameless);
    autoConnect->start();
    powerOn();
    // The defaults hold "Old trainer" but no identifier, so the policy has not asked for anything
    // by itself. Once this trainer streams, the old name has to go, or it would be attached to the
    // new identifier.
    device->reconnect(proID);  // as the trainer screen would, without a name
    settle();
    ASSERT_EQ(device->status(), Kind::streaming);
    ASSERT_EQ(device->deviceID(), proID);
    EXPECT_EQ(defaults.text(AutoConnect::trainerNameKey), std::nullopt);

    // A drop without error makes the trainer idle: it is asked for again, without a name.
    central->dropLink(proID, std::nullopt);
    EXPECT_EQ(device->status(), Kind::connecting);
    EXPECT_EQ(device->deviceID(), proID);
    EXPECT_EQ(device->deviceName(), std::nullopt);
}

TEST_F(AutoConnectTest, AfterAManualDisconnectIdleDoesNotReconnectUntilTheTrainerStreamsAgain) {
    reset(std::nullopt, airText);
    autoConnect->start();
    powerOn();
    settle();
    ASSERT_EQ(device->status(), Kind::streaming);
    // Paused before the disconnect: the idle status arrives while the trainer disconnects, and an
    // unpaused policy would answer it with a second reconnect.
    autoConnect->setPausedByUser(true);
    device->disconnect();
    settle();
    EXPECT_EQ(device->status(), Kind::idle);
    EXPECT_EQ(reconnects(), 1);

    // Lifting the pause does not connect by itself; the policy acts only on a status, so the scan
    // is what brings the trainer back.
    autoConnect->setPausedByUser(false);  // the user scans again
    device->scan();
    settle();
    EXPECT_EQ(device->status(), Kind::streaming);
}

TEST_F(AutoConnectTest, AFailureIsRetriedOnceTwoSecondsLater) {
    reset(std::nullopt, airText);
    // The connect now waits for the test to answer it, which lets failConnecting() refuse it.
    central->setAutomatic(Request::connect, false);
    autoConnect->start();
    powerOn();
    ASSERT_EQ(reconnects(), 1);
    failConnecting("Peer removed pairing information");

    // The retry is due at 2 seconds: at 1.9 the count is still 1, and the last 0.1 makes it 2.
    // That second connect stays pending, so there is no new failure and ten more seconds add
    // nothing.
    clock.advance(1.9);
    EXPECT_EQ(reconnects(), 1);
    clock.advance(0.1);
    EXPECT_EQ(reconnects(), 2);
    EXPECT_EQ(device->status(), Kind::connecting);
    clock.advance(10);
    EXPECT_EQ(reconnects(), 2);
}

TEST_F(AutoConnectTest, EachChangeIntoAFailureSchedulesItsOwnRetry) {
    reset(std::nullopt, airText);
    central->setAutomatic(Request::connect, false);
    autoConnect->start();
    powerOn();
    failConnecting("First failure");
    autoConnect->setPausedByUser(true);  // the first retry finds the policy paused
    // The first retry runs but stops at the pause, and it is used up: the trainer stays failed
    // until connectLast() is called by hand, which makes the second request. The second failure
    // then gets a full two seconds of its own before the third.
    clock.advance(2);
    EXPECT_EQ(reconnects(), 1);
    autoConnect->setPausedByUser(false);
    autoConnect->connectLast();
    ASSERT_EQ(device->status(), Kind::connecting);
    failConnecting("Second failure");
    clock.advance(1.9);
    EXPECT_EQ(reconnects(), 2);
    clock.advance(0.1);
    EXPECT_EQ(reconnects(), 3);
}

TEST_F(AutoConnectTest, AFailureFollowedByAnotherStatusWithinTwoSecondsIsNotRetried) {
    reset(std::nullopt, airText);
    central->setAutomatic(Request::connect, false);
    // Without an automatic answer the scan stays in progress past the moment the retry is due.
    central->setAutomatic(Request::scan, false);
    autoConnect->start();
    powerOn();
    failConnecting("Connection failed");
    clock.advance(1);
    device->scan();
    ASSERT_EQ(device->status(), Kind::scanning);
    // The retry fires one second into this step, finds the trainer scanning instead of failed and
    // leaves it alone.
    clock.advance(5);
    EXPECT_EQ(reconnects(), 1);
    EXPECT_EQ(device->status(), Kind::scanning);
}

TEST_F(AutoConnectTest, APendingRetryDiesWithThePolicy) {
    reset(std::nullopt, airText);
    central->setAutomatic(Request::connect, false);
    autoConnect->start();
    powerOn();
    failConnecting("Connection failed");
    // The retry's callback uses the policy, so its timer has to end with it. The clock then passes
    // the due time and the count stays at 1.
    autoConnect.reset();
    clock.advance(3);
    EXPECT_EQ(reconnects(), 1);
}

}  // namespace
}  // namespace ventaro
