/*
 * Exercises AvahiServiceDiscovery in two settings. One test runs in a child process with no
 * reachable bus and checks that each kind of operation reports the missing daemon. The fixture's
 * tests are skipped where avahiUnavailable() gives a reason; otherwise they register, browse and
 * resolve through the daemon and wait with spinUntil() for the handlers to report. Their
 * operations are locals of the test body, so they go before the fixture's discovery object.
 */
#include "VentaroPlatform/AvahiServiceDiscovery.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <QByteArray>
#include <QtGlobal>
#include <gmock/gmock.h>

#include "VentaroPlatform/AvahiTestSupport.h"
#include "VentaroPlatform/EventLoopTestSupport.h"

namespace ventaro {
namespace {

using Endpoint = ServiceDiscovery::Endpoint;
using testing::AllOf;
using testing::HasSubstr;

constexpr const char* type = "_ventaro-test._tcp";

bool sees(const std::vector<Endpoint>& endpoints, const std::string& name) {
    return std::any_of(endpoints.begin(), endpoints.end(), [&](const Endpoint& endpoint) { return endpoint.name == name; });
}

// The library reads the bus address once per process, so this runs in a process of its own that
// is pointed at no bus, and so at no daemon: every operation fails and says what is missing.
TEST(AvahiServiceDiscoveryWithoutDaemonTest, EveryOperationSaysThatAvahiIsNotRunning) {
    // This style starts the test binary afresh for the child instead of only forking, so the
    // library there has not read a bus address yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string notRunning =
        "Avahi, the service that finds other devices on the network, is not running on this computer. Start it, "
        "then try again.";
    // The child hands its findings over on stderr, which the matcher reads after the exit. An
    // operation that has not reported when the wait ends prints as empty text and fails its match,
    // so the result of spinUntil() needs no check.
    EXPECT_EXIT(
        {
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", QByteArray("unix:path=/nonexistent/ventaro-test-bus"));
            AvahiServiceDiscovery discovery;
            std::optional<std::string> registering;
            std::optional<std::string> browsing;
            std::optional<std::string> resolving;
            auto registration = discovery.registerService(
                "Pneumora test Mac", type, 4711,
                {[](const std::string&) {}, [&](const std::string& error) { registering = error; }});
            auto browser = discovery.browse(type, {[](const std::vector<Endpoint>&) {}, [] {},
                                                   [&](const std::string& error) { browsing = error; }});
            auto resolution = discovery.resolve(
                {"Nobody here", type, "local"},
                [&](const ServiceDiscovery::Address*, const std::string& error) { resolving = error; });
            test::spinUntil([&] { return registering && browsing && resolving; });
            std::fprintf(stderr, "connecting: %s\nregistering: %s\nbrowsing: %s\nresolving: %s\n",
                         discovery.error().value_or("").c_str(), registering.value_or("").c_str(),
                         browsing.value_or("").c_str(), resolving.value_or("").c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        AllOf(HasSubstr("connecting: " + notRunning + "\n"), HasSubstr("registering: " + notRunning + "\n"),
              HasSubstr("browsing: " + notRunning + "\n"), HasSubstr("resolving: " + notRunning + "\n")));
}

class AvahiServiceDiscoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP() returns from SetUp(), so discovery stays null, and the test body does not
        // run.
        if (auto reason = test::avahiUnavailable()) GTEST_SKIP() << *reason;
        discovery = std::make_unique<AvahiServiceDiscovery>();
    }

    // The handler writes through the reference, so registeredAs must outlive the operation: the
    // tests declare it first. An error report fails the test.
    std::unique_ptr<ServiceDiscovery::Operation> announce(const std::string& name, std::uint16_t port,
                                                          std::optional<std::string>& registeredAs) {
        return discovery->registerService(name, type, port,
                                          {[&registeredAs](const std::string& as) { registeredAs = as; },
                                           [](const std::string& error) { ADD_FAILURE() << error; }});
    }

    std::unique_ptr<AvahiServiceDiscovery> discovery;
};

TEST_F(AvahiServiceDiscoveryTest, AnnouncesBrowsesAndResolves) {
    std::optional<std::string> registeredAs;
    auto registration = announce("Pneumora test Mac", 4711, registeredAs);
    ASSERT_TRUE(test::spinUntil([&] { return registeredAs.has_value(); }));
    EXPECT_EQ(registeredAs, "Pneumora test Mac");

    // Replaced by each report, which carries the complete list; the final wait relies on that to
    // see the service go.
    std::vector<Endpoint> seen;
    bool ready = false;
    auto browser = discovery->browse(type, {[&](const std::vector<Endpoint>& found) { seen = found; },
                                            [&] { ready = true; },
                                            [](const std::string& error) { ADD_FAILURE() << error; }});
    // Readiness and the sighting arrive as separate reports, so the wait covers both.
    ASSERT_TRUE(test::spinUntil([&] { return ready && sees(seen, "Pneumora test Mac"); }));
    // Seen once, however many interfaces and address families carry it.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const Endpoint& e) { return e.name == "Pneumora test Mac"; }),
              1);
    const Endpoint endpoint = *std::find_if(seen.begin(), seen.end(),
                                            [](const Endpoint& e) { return e.name == "Pneumora test Mac"; });
    EXPECT_EQ(endpoint.type, type);

    std::optional<ServiceDiscovery::Address> address;
    auto resolution = discovery->resolve(endpoint, [&](const ServiceDiscovery::Address* found, const std::string& error) {
        ASSERT_NE(found, nullptr) << error;
        address = *found;
    });
    ASSERT_TRUE(test::spinUntil([&] { return address.has_value(); }));
    EXPECT_EQ(address->port, 4711);
    // Expects a loopback address, so a daemon that answers with the address of another interface
    // fails here, and the message shows which.
    EXPECT_TRUE(address->host == "127.0.0.1" || address->host == "::1") << address->host;

    // Destroying the operation frees its entry group, which withdraws the service; the browser is
    // still running and reports the shorter list.
    registration.reset();
    ASSERT_TRUE(test::spinUntil([&] { return !sees(seen, "Pneumora test Mac"); }));
}

TEST_F(AvahiServiceDiscoveryTest, ATakenNameIsChanged) {
    std::optional<std::string> first;
    std::optional<std::string> second;
    // The first call adds its name before it returns, so the second finds it taken and moves on to
    // an alternative.
    auto one = announce("Pneumora twin", 4712, first);
    auto other = announce("Pneumora twin", 4713, second);
    ASSERT_TRUE(test::spinUntil([&] { return first && second; }));
    EXPECT_EQ(first, "Pneumora twin");
    EXPECT_NE(second, "Pneumora twin");
    // Only the beginning is compared, as the suffix is the library's choice.
    EXPECT_TRUE(second->starts_with("Pneumora twin")) << *second;
}

TEST_F(AvahiServiceDiscoveryTest, AnUnknownServiceDoesNotResolve) {
    std::optional<std::string> error;
    auto resolution = discovery->resolve({"Nobody here", type, "local"},
                                         [&](const ServiceDiscovery::Address* found, const std::string& text) {
                                             // A null address marks the failure; the wording is
                                             // not compared, only that there is some.
                                             EXPECT_EQ(found, nullptr);
                                             error = text;
                                         });
    ASSERT_TRUE(test::spinUntil([&] { return error.has_value(); }));
    EXPECT_FALSE(error->empty());
}

}  // namespace
}  // namespace ventaro
