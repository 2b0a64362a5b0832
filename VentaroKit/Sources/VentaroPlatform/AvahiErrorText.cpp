#include "VentaroPlatform/AvahiErrorText.h"

#include <avahi-common/error.h>

namespace ventaro {

std::string avahiErrorText(int code) {
    switch (code) {
    case AVAHI_ERR_NO_DAEMON:
        // Also what the library says when there is no system bus to reach the daemon through.
        return "Avahi, the service that finds other devices on the network, is not running on this computer. "
               "Start it, then try again.";
    case AVAHI_ERR_DISCONNECTED:
        return "Avahi, the service that finds other devices on the network, has stopped on this computer. "
               "Start it, then try again.";
    default:
        return avahi_strerror(code);
    }
}

}  // namespace ventaro
