/*
 * Runs whole services against each other in one process: discovery is simulated, while the
 * connections are real loopback TCP and the stores real files. A test creates devices through the
 * fixture, starts them and then spins the event loop until the state it expects appears, because
 * discovery and sockets answer on later turns. Checks that something does not happen spin briefly
 * first, so that a late event would have shown up. Raw sockets play the strangers that connect
 * without speaking the protocol.
 */
#include "VentaroSync/HistorySyncService.h"

#include <algorithm>

#include <gmock/gmock.h>

#include <QTcpSocket>

#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroSync/SyncSessionTestSupport.h"

namespace ventaro {
namespace {

using Kind = SyncSessionState::Kind;
using ::testing::ElementsAre;

constexpr const char* type = HistorySyncService::serviceType;

// Keeps the order of the service's list, so tests can check the sorting as well as the names.
std::vector<std::string> namesOf(const HistorySyncService& service) {
    std::vector<std::string> names;
    for (const auto& peer : service.peers()) names.push_back(peer.name);
    return names;
}

// Tolerates a missing session, so it can be polled before the other device has connected.
bool hasState(const HistorySyncService& service, Kind kind) {
    return service.session() != nullptr && service.session()->state().kind == kind;
}

// One simulated device. The store comes before the service because the service uses the store's
// context, both when it is built and until it is destroyed.
struct Device {
    Device(const std::filesystem::path& file, const std::string& name, ServiceDiscovery& discovery, Clock& clock,
           const QHostAddress& listenAddress)
        : store(test::openStore(file)), service(store.mainContext(), name, discovery, clock, listenAddress) {}

    ModelContainer store;
    HistorySyncService service;
};

// Devices on one in-process network, each with a store file of its own, talking over loopback TCP.
class HistorySyncServiceTest : public ::testing::Test {
protected:
    HistorySyncService& device(const std::string& name, const QHostAddress& listenAddress = QHostAddress::LocalHost) {
        // The file is named by position, not by device, so two devices called "Mac" still get
        // separate stores: 0.store and 1.store.
        const auto file = folder.path() / (std::to_string(devices.size()) + ".store");
        // Held by pointer, so the service references handed to the tests stay valid when the
        // vector grows.
        devices.push_back(std::make_unique<Device>(file, name, discovery, clock, listenAddress));
        return devices.back()->service;
    }
    // The index is the order in which the test called device(), starting at 0.
    ModelContainer& storeOf(std::size_t index) { return devices[index]->store; }

    // Where a device's announcement says it listens.
    ServiceDiscovery::Address addressOf(const std::string& name) {
        std::optional<ServiceDiscovery::Address> found;
        // The operation is held in a local until the wait is over, and the callback writes into
        // found, which is declared before it and so outlives it.
        auto resolution = discovery.resolve({name, type, InProcessServiceDiscovery::domain},
                                            [&](const ServiceDiscovery::Address* address, const std::string&) {
                                                if (address) found = *address;
                                            });
        EXPECT_TRUE(test::spinUntil([&] { return found.has_value(); }));
        // If the wait failed, the expectation above has recorded it, and an empty address lets the
        // test go on instead of reading an absent value.
        return found.value_or(ServiceDiscovery::Address{});
    }

    // mac picks phone from its list; phone's user is asked.
    void pair(HistorySyncService& mac, HistorySyncService& phone) {
        ASSERT_TRUE(test::spinUntil([&] { return !mac.peers().empty(); }));
        // Takes the first name in sorted order, so the phone must sort before the other devices
        // the Mac sees: "Phone" comes before "Tablet".
        mac.sync(mac.peers().front());
        // The hello has to travel over TCP before the phone has a session at all. A failed ASSERT
        // leaves this helper only, not the test that called it.
        ASSERT_TRUE(test::spinUntil([&] { return hasState(phone, Kind::approvalNeeded); }));
    }

    // References into the fixture's devices, valid until the device in question is reset or the
    // fixture goes.
    struct Pair {
        HistorySyncService& mac;
        HistorySyncService& phone;
    };
    // A started Mac and phone, the Mac asking the phone to sync.
    Pair startPaired() {
        // The order matters to callers that use indices: the Mac is device 0 and the phone device
        // 1.
        HistorySyncService& mac = device("Mac");
        HistorySyncService& phone = device("Phone");
        mac.start();
        phone.start();
        pair(mac, phone);
        return {mac, phone};
    }

    // Members are destroyed in reverse order: first the devices with their open stores, then the
    // discovery and the clock they refer to, and the folder with the store files last.
    test::TemporaryFolder folder;
    QtClock clock;
    InProcessServiceDiscovery discovery{clock};
    std::vector<std::unique_ptr<Device>> devices;
};

// The full path: find, ask, approve, exchange, clear.
TEST_F(HistorySyncServiceTest, TwoDevicesFindEachOtherAndSync) {
    HistorySyncService& mac = device("Mac");
    HistorySyncService& phone = device("Phone");
    HistoryArchive macHistory;
    macHistory.lungTests = {test::lungTestEntry(Date{100})};
    macHistory.training = {test::trainingEntry(Date{200})};
    test::fillStore(storeOf(0), macHistory);
    HistoryArchive phoneHistory;
    phoneHistory.apnea = {test::apneaEntry(Date{300})};
    test::fillStore(storeOf(1), phoneHistory);

    mac.start();
    phone.start();
    // Waits for exactly one peer on both sides, which also waits until neither lists itself.
    ASSERT_TRUE(test::spinUntil([&] { return mac.peers().size() == 1 && phone.peers().size() == 1; }));
    EXPECT_THAT(namesOf(mac), ElementsAre("Phone"));
    EXPECT_THAT(namesOf(phone), ElementsAre("Mac"));
    EXPECT_EQ(mac.problem(), std::nullopt);

    pair(mac, phone);
    const std::int64_t code = mac.session()->state().code;
    // The code is 1000 plus a random number from 0 to 8999, so it has four digits without a
    // leading zero.
    EXPECT_GE(code, 1000);
    EXPECT_LE(code, 9999);
    // The phone must show the code of the Mac, not one of its own, so that the two users can
    // compare them.
    EXPECT_EQ(phone.session()->state(), SyncSessionState::approvalNeeded("Mac", code));
    phone.session()->accept();
    ASSERT_TRUE(test::spinUntil([&] { return mac.session()->isOver() && phone.session()->isOver(); }));
    // The Mac had two records and the phone one: the Mac received 1 and sent 2, and the phone
    // mirrors that.
    EXPECT_EQ(mac.session()->state(), SyncSessionState::finished(1, 2));
    EXPECT_EQ(phone.session()->state(), SyncSessionState::finished(2, 1));
    EXPECT_EQ(test::recordCount(storeOf(0)), 3u);
    EXPECT_EQ(test::recordCount(storeOf(1)), 3u);

    // The pointer is null at once, although the session object itself is deleted on a later turn
    // of the event loop.
    mac.clearSession();
    EXPECT_EQ(mac.session(), nullptr);
}

TEST_F(HistorySyncServiceTest, ARunningSessionRefusesOtherConnections) {
    HistorySyncService& mac = device("Mac");
    HistorySyncService& phone = device("Phone");
    HistorySyncService& tablet = device("Tablet");
    mac.start();
    phone.start();
    tablet.start();
    pair(mac, phone);
    // Remembered by address, so the checks below can tell that the session was not replaced by
    // another in the same state.
    SyncSession* running = phone.session();

    QTcpSocket intruder;
    const auto address = addressOf("Phone");
    intruder.connectToHost(QHostAddress(QString::fromStdString(address.host)), address.port);
    // The system completes the connection before the service sees it, so the refusal shows as a
    // disconnect and not as a failure to connect.
    ASSERT_TRUE(test::spinUntil([&] { return intruder.state() == QAbstractSocket::UnconnectedState; }));

    ASSERT_TRUE(test::spinUntil([&] { return tablet.peers().size() == 2; }));
    // The tablet sees "Mac" and "Phone" in this order, so index 1 is the phone.
    tablet.sync(tablet.peers()[1]);  // Phone
    ASSERT_TRUE(test::spinUntil([&] { return tablet.session()->isOver(); }));
    // The tablet gets no explanation, because a busy device aborts the connection without sending
    // a message.
    EXPECT_EQ(tablet.session()->state(), SyncSessionState::failed(SyncSession::connectionLostMessage));

    EXPECT_EQ(phone.session(), running);
    EXPECT_EQ(running->state().kind, Kind::approvalNeeded);
    phone.clearSession();  // not over: kept
    EXPECT_EQ(phone.session(), running);
    // Of "Mac" and "Tablet" the tablet sorts last. The copy does not depend on the peer list
    // staying as it is.
    const SyncPeer tabletPeer = phone.peers().back();
    phone.sync(tabletPeer);  // busy: nothing happens
    EXPECT_EQ(phone.session(), running);
}

// Anyone on the network can connect: until a connection says hello it is not the device's
// session, so garbage leaves the list on the screen, and silence keeps no other device out.
TEST_F(HistorySyncServiceTest, OnlyAConnectionThatSaidHelloBecomesTheSession) {
    HistorySyncService& mac = device("Mac");
    HistorySyncService& phone = device("Phone");
    mac.start();
    phone.start();
    // Counts the signals, because a session that appeared and vanished between two checks would
    // leave session() null both times.
    int sessionChanges = 0;
    QObject::connect(&phone, &HistorySyncService::sessionChanged, [&] { ++sessionChanges; });
    const auto address = addressOf("Phone");
    const QHostAddress host(QString::fromStdString(address.host));

    QTcpSocket garbage;
    garbage.connectToHost(host, address.port);
    ASSERT_TRUE(test::spinUntil([&] { return garbage.state() == QAbstractSocket::ConnectedState; }));
    // The frame is well formed and only its content is not a message, so it gets past the framing
    // and has to be rejected by the session.
    const Bytes frame = SyncFrames::frame(Bytes{'n', 'o', 'n', 's', 'e', 'n', 's', 'e'});
    garbage.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    // The phone drops the connection: its session ends without a hello and leaves the waiting
    // room.
    ASSERT_TRUE(test::spinUntil([&] { return garbage.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(phone.session(), nullptr);

    QTcpSocket silent;
    silent.connectToHost(host, address.port);
    // This socket stays open to the end of the test, so the Mac has to get through while a silent
    // connection is waiting.
    ASSERT_TRUE(test::spinUntil([&] { return silent.state() == QAbstractSocket::ConnectedState; }));
    EXPECT_EQ(phone.session(), nullptr);
    EXPECT_EQ(sessionChanges, 0);

    pair(mac, phone);
    EXPECT_EQ(phone.session()->state(), SyncSessionState::approvalNeeded("Mac", mac.session()->state().code));
    // One change in total, for the Mac's session: neither stranger caused a signal.
    EXPECT_EQ(sessionChanges, 1);
}

// Silent connections to the port of the device that is asked.
std::vector<std::unique_ptr<QTcpSocket>> openSilent(const ServiceDiscovery::Address& address,
                                                    std::size_t count) {
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (std::size_t i = 0; i < count; ++i) {
        // QTcpSocket can be neither copied nor moved, so the vector holds pointers.
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress(QString::fromStdString(address.host)), address.port);
        // Opened one after the other, so index 0 has waited longest. The wait is for the end of
        // connecting, not for the connected state, because a socket may already have been pushed
        // out again.
        EXPECT_TRUE(
            test::spinUntil([&] { return silent.back()->state() != QAbstractSocket::ConnectingState; }));
    }
    return silent;
}

// Takes the pointer by reference so that it can serve directly as the predicate of count_if.
bool isClosed(const std::unique_ptr<QTcpSocket>& socket) {
    return socket->state() == QAbstractSocket::UnconnectedState;
}

// Each new connection beyond the cap pushes out the one that has waited longest.
TEST_F(HistorySyncServiceTest, ConnectionsWaitingForHelloAreCapped) {
    HistorySyncService& phone = device("Phone");
    phone.start();
    // Ten connections for eight places: the ninth pushes out the first and the tenth the second,
    // which leaves eight open and two closed.
    const auto waiting = openSilent(addressOf("Phone"), HistorySyncService::maxArriving + 2);
    const auto closed = [&] { return std::count_if(waiting.begin(), waiting.end(), isClosed); };
    ASSERT_TRUE(test::spinUntil([&] { return closed() == 2; }));
    // The count alone would also fit two other sockets; these two checks pin down that the oldest
    // went.
    EXPECT_TRUE(isClosed(waiting[0]));
    EXPECT_TRUE(isClosed(waiting[1]));
}

// Connections that say nothing, as many as fill the waiting room or more, never keep out a device
// that says hello.
TEST_F(HistorySyncServiceTest, ADeviceThatSaysHelloGetsThroughSilentConnections) {
    HistorySyncService& mac = device("Mac");
    HistorySyncService& phone = device("Phone");
    HistoryArchive macHistory;
    macHistory.lungTests = {test::lungTestEntry(Date{100})};
    test::fillStore(storeOf(0), macHistory);
    mac.start();
    phone.start();
    const auto address = addressOf("Phone");
    // With 8 the room is exactly full when the Mac connects; with 20 it has already pushed out
    // twelve connections before that.
    for (const std::size_t count : {HistorySyncService::maxArriving, std::size_t{20}}) {
        SCOPED_TRACE(count);
        // Lives until the end of the round, so the silent sockets stay on their side of the
        // connection during the whole sync.
        const auto silent = openSilent(address, count);
        pair(mac, phone);
        phone.session()->accept();
        ASSERT_TRUE(test::spinUntil([&] { return mac.session()->isOver() && phone.session()->isOver(); }));
        EXPECT_EQ(mac.session()->state().kind, Kind::finished);
        EXPECT_EQ(phone.session()->state().kind, Kind::finished);
        // Both devices start the next round without a session, as they did the first.
        mac.clearSession();
        phone.clearSession();
    }
    // Two rounds ran, but the one lung test was stored once: syncing it again adds no duplicate.
    EXPECT_EQ(test::recordCount(storeOf(1)), 1u);
}

// A run on the scripted devices announces itself on a network inside this machine only, and so
// accepts connections from this machine only.
TEST_F(HistorySyncServiceTest, OnAnInProcessNetworkTheServiceListensOnLoopbackOnly) {
    const test::TemporaryFolder own;
    ModelContainer store = test::openStore(own.path() / "own.store");
    // Built without the fixture's helper, which would pass a listen address. With none given, the
    // constructor takes the host that the discovery names.
    HistorySyncService service(store.mainContext(), "Scripted", discovery, clock);
    service.start();
    // No spinning is needed, because listening begins inside start().
    EXPECT_EQ(service.listeningAddress(), QHostAddress(QHostAddress::LocalHost));
}

// Both ask for the name "Mac", and the network renames the second to "Mac (2)". The filter has to
// use the confirmed name: by the requested one, the second device would hide the first.
TEST_F(HistorySyncServiceTest, ARenamedOwnAnnouncementIsNotListed) {
    HistorySyncService& first = device("Mac");
    HistorySyncService& second = device("Mac");
    first.start();
    second.start();
    ASSERT_TRUE(test::spinUntil([&] { return first.peers().size() == 1 && second.peers().size() == 1; }));
    // Gives a wrongly listed own name time to appear after the counts were right.
    test::spinBriefly();
    EXPECT_THAT(namesOf(first), ElementsAre("Mac (2)"));
    EXPECT_THAT(namesOf(second), ElementsAre("Mac"));
}

TEST_F(HistorySyncServiceTest, PeersAreSortedByName) {
    HistorySyncService& mac = device("Mac");
    // Registered in reverse order, so a list that merely kept the order of arrival would fail. The
    // handles are kept because dropping one withdraws its announcement.
    auto zed = discovery.registerService("Zed", type, 1, {});
    auto alpha = discovery.registerService("Alpha", type, 2, {});
    // A different service type, which must not show up in the list.
    auto other = discovery.registerService("Printer", "_ipp._tcp", 3, {});
    mac.start();
    ASSERT_TRUE(test::spinUntil([&] { return mac.peers().size() == 2; }));
    test::spinBriefly();
    EXPECT_THAT(namesOf(mac), ElementsAre("Alpha", "Zed"));
    EXPECT_EQ(mac.peers()[0].endpoint, (ServiceDiscovery::Endpoint{"Alpha", type, "local."}));

    mac.start();  // already listening: nothing changes, no second announcement
    test::spinBriefly();
    EXPECT_THAT(namesOf(mac), ElementsAre("Alpha", "Zed"));
    // Dropping the handle withdraws "Alpha", which leaves "Zed" alone in the list.
    alpha.reset();
    ASSERT_TRUE(test::spinUntil([&] { return mac.peers().size() == 1; }));
}

TEST_F(HistorySyncServiceTest, BrowserProblemsAreShownUntilItIsReady) {
    HistorySyncService& mac = device("Mac");
    mac.start();
    test::spinBriefly();
    // Reports an error to the running browser, which the service shows behind its own prefix.
    discovery.failBrowsers("Daemon not running");
    ASSERT_TRUE(test::spinUntil([&] { return mac.problem().has_value(); }));
    EXPECT_EQ(mac.problem(), "The local network is not available: Daemon not running");
    // Once the browser is ready again, the service clears the problem without a new start().
    discovery.readyBrowsers();
    ASSERT_TRUE(test::spinUntil([&] { return !mac.problem().has_value(); }));
}

TEST_F(HistorySyncServiceTest, WithoutAListenerTheDeviceCanStillLook) {
    // An address that is not on this machine cannot be listened on.
    HistorySyncService& mac = device("Mac", QHostAddress("192.0.2.1"));
    HistorySyncService& phone = device("Phone");
    phone.start();
    mac.start();
    // Checked before the event loop runs: listening fails inside start(), and a browser that
    // reports ready later clears the problem.
    ASSERT_TRUE(mac.problem().has_value());
    EXPECT_TRUE(mac.problem()->starts_with(HistorySyncService::cannotAcceptPrefix)) << *mac.problem();
    ASSERT_TRUE(test::spinUntil([&] { return mac.peers().size() == 1; }));
    // Time for an announcement to reach the phone, if the Mac had made one.
    test::spinBriefly();
    EXPECT_TRUE(phone.peers().empty());  // the Mac cannot be found
}

TEST_F(HistorySyncServiceTest, StopCancelsTheSessionAndTellsThePeer) {
    // The names are bound to references, so they stand for the services themselves and not for
    // copies.
    auto [mac, phone] = startPaired();
    phone.stop();
    EXPECT_TRUE(phone.peers().empty());
    // stop() cancels the session but keeps it, so its final state can still be read.
    EXPECT_EQ(phone.session()->state(), SyncSessionState::failed(SyncSession::cancelledMessage));
    ASSERT_TRUE(test::spinUntil([&] { return mac.session()->isOver(); }));
    // The peer is told the reason, so it shows the cancellation and not a lost connection.
    EXPECT_EQ(mac.session()->state(),
              SyncSessionState::failed("The other device stopped the sync: The sync was cancelled."));
    // Stopped: the Mac no longer sees the phone.
    ASSERT_TRUE(test::spinUntil([&] { return mac.peers().empty(); }));
}

// The sync screen stops its service and drops it at once when it goes.
TEST_F(HistorySyncServiceTest, TheCancelReachesThePeerWhenTheServiceGoesRightAway) {
    auto [mac, phone] = startPaired();
    phone.stop();
    // Index 1 is the phone; the reference named phone must not be used from here on. No event loop
    // turn lies between stop() and this, so the cancel message has to survive the service that
    // sent it.
    devices[1].reset();
    ASSERT_TRUE(test::spinUntil([&] { return mac.session()->isOver(); }));
    EXPECT_EQ(mac.session()->state(),
              SyncSessionState::failed("The other device stopped the sync: The sync was cancelled."));
}

TEST_F(HistorySyncServiceTest, ANewConnectionReplacesAnOverSession) {
    auto [mac, phone] = startPaired();
    phone.session()->decline();
    ASSERT_TRUE(test::spinUntil([&] { return hasState(mac, Kind::declined); }));
    // Comparing addresses is reliable here: the phone creates the new session before it releases
    // the old one, so the address cannot be reused.
    SyncSession* declined = phone.session();

    // A declined session counts as over, so a new sync may start without clearing the old one
    // first.
    mac.sync(mac.peers().front());
    ASSERT_TRUE(test::spinUntil([&] { return phone.session() != declined; }));
    ASSERT_TRUE(test::spinUntil([&] { return hasState(phone, Kind::approvalNeeded); }));
}

TEST_F(HistorySyncServiceTest, StopWithoutStartOnlyEmptiesThePeers) {
    HistorySyncService& mac = device("Mac");
    int changes = 0;
    QObject::connect(&mac, &HistorySyncService::peersChanged, [&] { ++changes; });
    mac.stop();
    // stop() emits the peer signal even when the list was empty before.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(mac.session(), nullptr);
    EXPECT_EQ(mac.problem(), std::nullopt);
}

TEST_F(HistorySyncServiceTest, ADeviceThatLeftCannotBeReached) {
    HistorySyncService& mac = device("Mac");
    auto ghost = discovery.registerService("Ghost", type, 9, {});
    mac.start();
    ASSERT_TRUE(test::spinUntil([&] { return mac.peers().size() == 1; }));
    // A copy, taken while the device is listed; it keeps the endpoint after the announcement is
    // gone.
    const SyncPeer peer = mac.peers().front();
    ghost.reset();
    // Started before the event loop runs again, as when a user taps a device that has just left.
    mac.sync(peer);
    // The lookup answers later, so the session first waits like one that can still succeed.
    EXPECT_EQ(mac.session()->state().kind, Kind::waitingForApproval);
    ASSERT_TRUE(test::spinUntil([&] { return mac.session()->isOver(); }));
    // The session reports the general lost-connection message here and not the text of the lookup
    // error.
    EXPECT_EQ(mac.session()->state(), SyncSessionState::failed(SyncSession::connectionLostMessage));
}

}  // namespace
}  // namespace ventaro
