// Two devices find each other through the Avahi daemon of the tests and sync over loopback TCP.

#include <gmock/gmock.h>

#include "VentaroPlatform/AvahiServiceDiscovery.h"
#include "VentaroPlatform/AvahiTestSupport.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroSync/HistorySyncService.h"
#include "VentaroSync/SyncSessionTestSupport.h"

namespace ventaro {
namespace {

using Kind = SyncSessionState::Kind;

// Returns a copy, because the service rebuilds its peer list whenever an announcement comes or
// goes.
std::optional<SyncPeer> peerNamed(const HistorySyncService& service, const std::string& name) {
    for (const auto& peer : service.peers())
        if (peer.name == name) return peer;
    return std::nullopt;
}

// True while a device still shows its own announcement, which the test must wait out before it
// counts on the list.
bool listsItself(const HistorySyncService& service, const std::string& name) {
    return peerNamed(service, name).has_value();
}

TEST(HistorySyncServiceAvahiTest, TwoDevicesSeeEachOtherByNameAndSync) {
    // Without a usable daemon the test is skipped with the reason instead of failing.
    if (auto reason = test::avahiUnavailable()) GTEST_SKIP() << *reason;
    test::TemporaryFolder folder;
    QtClock clock;
    // One daemon connection per device, as on two machines.
    AvahiServiceDiscovery macNetwork;
    AvahiServiceDiscovery phoneNetwork;
    // Stores are declared before the services that use their contexts, so they are destroyed after
    // them; the same holds for the clock and the two networks.
    ModelContainer macStore = test::openStore(folder.path() / "mac.store");
    ModelContainer phoneStore = test::openStore(folder.path() / "phone.store");
    HistoryArchive macHistory;
    macHistory.lungTests = {test::lungTestEntry(Date{100})};
    test::fillStore(macStore, macHistory);
    HistoryArchive phoneHistory;
    phoneHistory.apnea = {test::apneaEntry(Date{300})};
    phoneHistory.tire = {test::tireEntry(Date{400})};
    test::fillStore(phoneStore, phoneHistory);
    // Listening on loopback keeps the sync traffic on this machine, while the discovery itself
    // goes through the daemon.
    HistorySyncService mac(macStore.mainContext(), "Pneumora sync Mac", macNetwork, clock, QHostAddress::LocalHost);
    HistorySyncService phone(phoneStore.mainContext(), "Pneumora sync Phone", phoneNetwork, clock,
                             QHostAddress::LocalHost);

    mac.start();
    phone.start();
    // Each may list itself until the daemon confirms its own announcement.
    ASSERT_TRUE(test::spinUntil([&] {
        return peerNamed(mac, "Pneumora sync Phone") && peerNamed(phone, "Pneumora sync Mac") &&
               !listsItself(mac, "Pneumora sync Mac") && !listsItself(phone, "Pneumora sync Phone");
    })) << "the two devices did not see each other";
    EXPECT_EQ(mac.problem(), std::nullopt);

    // The peer is known to be there, since the wait above ended with it listed.
    mac.sync(*peerNamed(mac, "Pneumora sync Phone"));
    ASSERT_TRUE(test::spinUntil([&] {
        return phone.session() != nullptr && phone.session()->state().kind == Kind::approvalNeeded;
    }));
    EXPECT_EQ(phone.session()->peerName(), "Pneumora sync Mac");
    phone.session()->accept();
    // Both ends are awaited, as one side can finish before the other has handled the last message.
    ASSERT_TRUE(test::spinUntil([&] { return mac.session()->isOver() && phone.session()->isOver(); }));
    // The first number counts what came from the other device, the second what went to it: the
    // phone holds two records and the Mac one, so the Mac reports 2 and 1 and the phone the
    // reverse.
    EXPECT_EQ(mac.session()->state(), SyncSessionState::finished(2, 1));
    EXPECT_EQ(phone.session()->state(), SyncSessionState::finished(1, 2));
    // One lung test, one apnea record and one TIRE record: 1 + 2 = 3 in both stores.
    EXPECT_EQ(test::recordCount(macStore), 3u);
    EXPECT_EQ(test::recordCount(phoneStore), 3u);

    mac.stop();
    phone.stop();
}

}  // namespace
}  // namespace ventaro
