/*
 * Gives the trainer object's tests readable status output, fixed peripheral identifiers and a
 * fixture that can rebuild the device on a fresh scripted central.
 */
#include "VentaroBluetooth/VentaroDeviceTestSupport.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ventaro {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// status type.
void PrintTo(const VentaroDeviceStatus& status, std::ostream* out) {
    // Indexed by the numeric value of kind, so the order must follow the enumerators; at() throws
    // beyond the eighth.
    static constexpr std::array<std::string_view, 8> names = {"failed",         "bluetoothOff", "idle",
                                                              "scanning",       "connecting",   "connected",
                                                              "measuringDrift", "streaming"};
    *out << names.at(static_cast<std::size_t>(status.kind));
    if (status.kind == VentaroDeviceStatus::Kind::failed) *out << " \"" << status.message << "\"";
}

namespace fixtures {

const QUuid airID = QUuid::fromString(QStringLiteral("5A1C0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
const QUuid proID = QUuid::fromString(QStringLiteral("5A1C0002-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
const QUuid strapID = QUuid::fromString(QStringLiteral("5A1C0003-2B3C-4D5E-8F90-A1B2C3D4E5F6"));

ScriptedPeripheral strap() {
    ScriptedPeripheral peripheral;
    peripheral.identifier = strapID;
    peripheral.name = "Heart Strap";
    peripheral.advertisement.localName = "Heart Strap";
    return peripheral;
}

// Entries must match the text as a whole, not in part.
int VentaroDeviceFixture::requested(const std::string& text) const {
    const auto log = central->requestLog();
    return static_cast<int>(std::count(log.begin(), log.end(), text));
}

void VentaroDeviceFixture::recreate() {
    // Destroys the old central too, so the raw pointer dangles until it is set again, before the
    // move empties scripted.
    device.reset();
    auto scripted = std::make_unique<ScriptedBluetoothCentral>(clock);
    central = scripted.get();
    device = std::make_unique<VentaroDevice>(std::move(scripted), corrections, defaults, clock);
}

}  // namespace fixtures
}  // namespace ventaro
