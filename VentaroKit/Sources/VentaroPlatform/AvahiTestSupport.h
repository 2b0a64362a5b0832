#pragma once

// The Avahi daemon of the tests: scripts/test.sh starts a system bus and avahi-daemon in a
// network namespace of their own (loopback only) and names that bus in VENTARO_TEST_SYSTEM_BUS.

#include <optional>
#include <string>

namespace ventaro::test {

// Why the daemon cannot be used (then the test skips with this text); absent when it answers.
// Points the avahi client library at the test bus first.
std::optional<std::string> avahiUnavailable();

}  // namespace ventaro::test
