/*
 * Runs avahiErrorText over a table of codes, two that get wording of their own and two that fall
 * through to avahi_strerror, and compares the whole texts.
 */
#include "VentaroPlatform/AvahiErrorText.h"

#include <string>
#include <vector>

#include <avahi-common/error.h>
#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(AvahiErrorTextTest, TheDaemonsAbsenceIsSaidInPlainWords) {
    struct Case {
        int code;
        std::string text;
    };
    const std::vector<Case> cases{
        {AVAHI_ERR_NO_DAEMON,
         "Avahi, the service that finds other devices on the network, is not running on this computer. Start it, "
         "then try again."},
        {AVAHI_ERR_DISCONNECTED,
         "Avahi, the service that finds other devices on the network, has stopped on this computer. Start it, then "
         "try again."},
        {AVAHI_ERR_TIMEOUT, "Timeout reached"},  // the library's own words
        {AVAHI_ERR_NOT_FOUND, "Not found"},
    };
    for (const Case& c : cases) {
        // Names the code in a failure message, as all rows share one expectation line.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(avahiErrorText(c.code), c.text);
    }
}

}  // namespace
}  // namespace ventaro
