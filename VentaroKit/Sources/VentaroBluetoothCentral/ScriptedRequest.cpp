/*
 * Turns a logged request into one line of text: its kind, the UUID it is about where the kind has
 * one, then the UUIDs of its filter, as in "discoverCharacteristics 180D 2A37".
 */
#include "VentaroBluetoothCentral/ScriptedRequest.h"

namespace ventaro {

std::string ScriptedRequest::text() const {
    std::string out;
    switch (kind) {
        case Kind::scan:
            out = "scan";
            break;
        case Kind::stopScan:
            out = "stopScan";
            break;
        case Kind::knownPeripheral:
            out = "knownPeripheral";
            break;
        case Kind::connect:
            out = "connect";
            break;
        case Kind::restoredConnect:
            out = "restoredConnect";
            break;
        case Kind::cancelConnection:
            out = "cancelConnection";
            break;
        case Kind::discoverServices:
            out = "discoverServices";
            break;
        case Kind::discoverCharacteristics:
            // The service must be set for this kind, as the characteristic must be for read and
            // setNotify.
            out = "discoverCharacteristics " + service->toString();
            break;
        case Kind::read:
            out = "read " + characteristic->toString();
            break;
        case Kind::setNotify:
            out = std::string(enable ? "notify on " : "notify off ") + characteristic->toString();
            break;
    }
    // An empty filter adds nothing, so a scan for everything reads just "scan".
    for (const auto& uuid : filter) out += " " + uuid.toString();
    return out;
}

}  // namespace ventaro
