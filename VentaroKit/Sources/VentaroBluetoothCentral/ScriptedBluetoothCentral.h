#pragma once

// The in-process Bluetooth central for tests: a simulated radio with the peripherals a test
// scripts. Requests are logged; their answers are delivered as work posted on the clock (so they
// arrive after the request returns, when the test lets the clock run) unless the test holds a kind
// of request and answers it by hand. Events the test causes (power, restoration, advertising,
// notifications, dropped links) reach the delegate at once.
//
// Like a real central it ignores requests while Bluetooth is not powered on, drops unanswered
// requests when a link ends or Bluetooth goes off (without a disconnect callback in the latter
// case), delivers notifications only to subscribers, and lets a scan see only peripherals that are
// in range and not linked.

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "VentaroBluetoothCentral/BluetoothCentral.h"
#include "VentaroBluetoothCentral/ScriptedPeripheral.h"
#include "VentaroBluetoothCentral/ScriptedRequest.h"
#include "VentaroPlatform/Clock.h"

namespace ventaro {

class ScriptedBluetoothCentral final : public BluetoothCentral {
public:
    using Kind = ScriptedRequest::Kind;

    // Starts in the unknown state, as a central does before its first report.
    explicit ScriptedBluetoothCentral(Clock& clock);
    ScriptedBluetoothCentral(const ScriptedBluetoothCentral&) = delete;
    ScriptedBluetoothCentral& operator=(const ScriptedBluetoothCentral&) = delete;

    void setDelegate(BluetoothCentralDelegate* delegate) override;
    CentralState state() const override;
    void scan(const std::vector<BluetoothUUID>& services) override;
    void stopScan() override;
    std::optional<BluetoothPeripheral> knownPeripheral(const QUuid& identifier) override;
    void connect(const QUuid& peripheral) override;
    void cancelConnection(const QUuid& peripheral) override;
    void discoverServices(const QUuid& peripheral, const std::vector<BluetoothUUID>& services) override;
    void discoverCharacteristics(const QUuid& peripheral, const BluetoothUUID& service,
                                 const std::vector<BluetoothUUID>& characteristics) override;
    void readValue(const QUuid& peripheral, const GATTCharacteristic& characteristic) override;
    void setNotifyValue(const QUuid& peripheral, const GATTCharacteristic& characteristic,
                        bool enabled) override;

    // The script. Naming a peripheral that was never added throws std::invalid_argument.
    void addPeripheral(ScriptedPeripheral peripheral);
    // Reports the state; any state but powered on ends every link and scan silently.
    void setState(CentralState state);
    // Hands back links the system kept, in this order; a connecting one completes like a connect.
    void restore(const std::vector<std::pair<QUuid, PeripheralState>>& links);
    // One advertisement; reported (true) when a scan runs that looks for it.
    bool advertise(const QUuid& peripheral);
    // Advertisements that a scan looking for them saw at once, reported later in this order as a
    // queued stack reports them: each still arrives when the scan has stopped in between. Returns
    // how many were queued.
    int advertiseBurst(const std::vector<QUuid>& peripherals);
    // The running scan stops on the error, reported as a stack reports it: later.
    void failScan(BluetoothError error);
    // Coming into range completes automatic connects waiting for it and shows it to a scan.
    void setInRange(const QUuid& peripheral, bool inRange);
    // Changes what later reads of the characteristic return.
    void setValue(const QUuid& peripheral, const BluetoothUUID& characteristic,
                  std::optional<CharacteristicValue> value);
    // Sets the value and notifies it; delivered (true) only to a subscribed, connected central.
    bool notify(const QUuid& peripheral, const BluetoothUUID& characteristic, CharacteristicValue value);
    // The link ends from the peripheral's side; throws std::logic_error when there is none.
    void dropLink(const QUuid& peripheral, std::optional<BluetoothError> error);

    // Answers of a held kind wait for complete or fail; a connect also waits, when automatic,
    // until its peripheral is in range. Scans that are held report only advertise().
    void setAutomatic(Kind kind, bool automatic);
    // Answers a pending request as scripted (a connect succeeds even out of range).
    void complete(int request);
    // Answers a pending connect, discovery or read with an error (a failed connect may have none).
    void fail(int request, std::optional<BluetoothError> error);

    const std::vector<ScriptedRequest>& requests() const { return log_; }
    std::vector<std::string> requestLog() const;  // ScriptedRequest::text of each, in order
    std::vector<int> pending(Kind kind) const;    // ids of the unanswered requests of this kind
    PeripheralState linkState(const QUuid& peripheral) const;
    bool isScanning() const { return scanning_; }
    bool isNotifying(const QUuid& peripheral, const BluetoothUUID& characteristic) const;

private:
    struct Link {
        ScriptedPeripheral script;
        PeripheralState state = PeripheralState::disconnected;
        bool known = false;
        std::set<std::pair<BluetoothUUID, BluetoothUUID>> notifying;  // service, characteristic
    };

    Link& link(const QUuid& peripheral);
    const Link& link(const QUuid& peripheral) const;
    static ScriptedCharacteristic& characteristic(Link& link, const BluetoothUUID& uuid,
                                                  BluetoothUUID* service = nullptr);

    ScriptedRequest& record(Kind kind, const QUuid& peripheral = {});
    bool isAutomatic(Kind kind) const;
    static bool isConnect(const ScriptedRequest& request);
    bool isWanted(const Link& link) const;   // by the running scan's filter
    bool isVisible(const Link& link) const;  // to the running scan
    // Drops a request about a link that is not connected (or while Bluetooth is off), as a central
    // ignores it.
    bool isOnConnectedLink(ScriptedRequest& request);
    // Posts the answer of an automatic kind of request.
    void answerLater(const ScriptedRequest& request);
    // Runs work later on the clock, unless this central is gone by then.
    void post(std::function<void()> work);
    // Delivers a pending request's answer. An automatic connect waits while out of range unless
    // forced; failed answers a connect with a failure and a discovery or read with the error.
    void answer(int request, bool forced, std::optional<BluetoothError> error = std::nullopt,
                bool failed = false);
    void endLink(Link& link);
    void report(Link& link);
    BluetoothPeripheral snapshot(const Link& link) const;

    Clock& clock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // posted work runs only while set
    BluetoothCentralDelegate* delegate_ = nullptr;
    CentralState state_ = CentralState::unknown;
    std::deque<Link> links_;  // in the order added: the order scans see them
    std::vector<ScriptedRequest> log_;
    std::set<Kind> held_;
    bool scanning_ = false;
    std::vector<BluetoothUUID> scanFilter_;
    int scanGeneration_ = 0;  // reports of an earlier scan are not delivered
};

}  // namespace ventaro
