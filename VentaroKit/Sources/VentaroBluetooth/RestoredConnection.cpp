/*
 * Chooses one of the restored peripherals by up to three passes over the same list, each tried
 * only when the one before found nothing, and returns its index. Within a pass the earliest match
 * wins.
 */
#include "VentaroBluetooth/RestoredConnection.h"

#include "VentaroCore/VentaroProtocol.h"

namespace ventaro::RestoredConnection {

std::optional<std::size_t> pick(const std::vector<Candidate>& candidates) {
    auto first = [&](auto accepts) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (accepts(candidates[i])) return i;
        return std::nullopt;
    };
    if (auto connected = first([](const Candidate& c) {
            return VentaroProtocol::isVentaro(c.name) && c.state == PeripheralState::connected;
        }))
        return connected;
    if (auto trainer = first([](const Candidate& c) { return VentaroProtocol::isVentaro(c.name); }))
        return trainer;
    // A peripheral whose name is not a trainer's is never picked, even when it is connected.
    return first([](const Candidate& c) { return !c.name; });
}

}  // namespace ventaro::RestoredConnection
