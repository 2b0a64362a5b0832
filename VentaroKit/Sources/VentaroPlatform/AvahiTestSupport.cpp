#include "VentaroPlatform/AvahiTestSupport.h"

#include <QByteArray>

#include "VentaroPlatform/AvahiServiceDiscovery.h"

namespace ventaro::test {

std::optional<std::string> avahiUnavailable() {
    const QByteArray bus = qgetenv("VENTARO_TEST_SYSTEM_BUS");
    if (bus.isEmpty())
        return "no Avahi daemon for the tests: VENTARO_TEST_SYSTEM_BUS is not set (scripts/test.sh starts one)";
    // Never the machine's own bus: a test must not announce anything beyond its namespace.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus);
    const AvahiServiceDiscovery probe;
    if (const auto error = probe.error()) return "the test's Avahi daemon does not answer: " + *error;
    return std::nullopt;
}

}  // namespace ventaro::test

