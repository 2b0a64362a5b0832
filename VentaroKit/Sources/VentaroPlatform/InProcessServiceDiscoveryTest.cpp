/*
 * Checks discovery within one process against a manual clock: taken names, browsing by type,
 * resolving and stopping. The fixture's callbacks append to two shared lists, found services to
 * results and the other reports to events, and a test reads them after clock.runPosted(), since
 * reports wait on the clock until then. The operations are held in locals because destroying one
 * withdraws the service or ends the browse.
 */
#include "VentaroPlatform/InProcessServiceDiscovery.h"

#include <gmock/gmock.h>

#include "VentaroPlatform/ManualClock.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using Endpoint = ServiceDiscovery::Endpoint;

constexpr const char* type = "_example._tcp";

struct InProcessServiceDiscoveryTest : ::testing::Test {
    // Declared before discovery, which is built on it and so must be destroyed first.
    ManualClock clock;
    InProcessServiceDiscovery discovery{clock};
    // One entry per report, and each report is the full list of services, so results.back() is
    // what the browser sees now.
    std::vector<std::vector<Endpoint>> results;
    std::vector<std::string> events;

    std::unique_ptr<ServiceDiscovery::Operation> browse() {
        return discovery.browse(type, {[this](const std::vector<Endpoint>& found) { results.push_back(found); },
                                       [this] { events.push_back("ready"); },
                                       [this](const std::string& error) { events.push_back("failed: " + error); }});
    }
    std::unique_ptr<ServiceDiscovery::Operation> announce(const std::string& name, std::uint16_t port = 1000) {
        return discovery.registerService(name, type, port,
                                         {[this](const std::string& as) { events.push_back("registered " + as); },
                                          {}});
    }
};

TEST_F(InProcessServiceDiscoveryTest, ATakenNameGetsANumber) {
    auto first = announce("Mac");
    auto second = announce("Mac");
    auto third = announce("Mac");
    EXPECT_TRUE(events.empty());  // nothing from inside the call
    clock.runPosted();
    EXPECT_THAT(events, ElementsAre("registered Mac", "registered Mac (2)", "registered Mac (3)"));
}

TEST_F(InProcessServiceDiscoveryTest, BrowsersFollowTheServicesOfTheirType) {
    auto mac = announce("Mac");
    // Has no handlers and so adds no event; that it is missing from results shows that a browser
    // filters by type.
    auto other = discovery.registerService("Printer", "_other._tcp", 631, {});
    auto browser = browse();
    clock.runPosted();
    EXPECT_THAT(events, ElementsAre("registered Mac", "ready"));
    ASSERT_FALSE(results.empty());
    EXPECT_THAT(results.back(), ElementsAre(Endpoint{"Mac", type, "local."}));

    auto phone = announce("Phone");
    clock.runPosted();
    EXPECT_THAT(results.back(), ElementsAre(Endpoint{"Mac", type, "local."}, Endpoint{"Phone", type, "local."}));
    mac.reset();
    clock.runPosted();
    EXPECT_THAT(results.back(), ElementsAre(Endpoint{"Phone", type, "local."}));

    // Both calls come before the clock runs, so their reports queue up and must arrive in the
    // order of the calls.
    discovery.failBrowsers("no network");
    discovery.readyBrowsers();
    clock.runPosted();
    EXPECT_THAT(events, ElementsAre("registered Mac", "ready", "registered Phone", "failed: no network", "ready"));
}

TEST_F(InProcessServiceDiscoveryTest, ResolvesToTheLoopbackAddress) {
    auto mac = announce("Mac", 4242);
    std::vector<std::string> answers;
    // A null address means that the service was not found, and error then holds the reason.
    auto handler = [&](const ServiceDiscovery::Address* address, const std::string& error) {
        answers.push_back(address ? address->host + ":" + std::to_string(address->port) : error);
    };
    auto found = discovery.resolve({"Mac", type, "local."}, handler);
    auto missing = discovery.resolve({"Phone", type, "local."}, handler);
    clock.runPosted();
    EXPECT_THAT(answers, ElementsAre("127.0.0.1:4242", "The service is not on the network."));
}

TEST_F(InProcessServiceDiscoveryTest, AStoppedOperationReportsNothing) {
    auto browser = browse();
    auto mac = announce("Mac");
    // Both operations end while their reports are still waiting on the clock, so running the clock
    // must drop those reports.
    browser.reset();
    mac.reset();
    clock.runPosted();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace ventaro
