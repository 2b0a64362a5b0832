/*
 * Keeps at most one link: a later setLink replaces one still waiting, and an empty optional clears
 * it.
 */
#include "Pneumora/App/PendingLink.h"

#include "VentaroPlatform/AssignIfChanged.h"

namespace ventaro {

PendingLink& PendingLink::shared() {
    static PendingLink instance;
    return instance;
}

void PendingLink::setLink(std::optional<VentaroLink> link) {
    assignIfChanged(link_, std::move(link), this, &PendingLink::linkChanged);
}

}  // namespace ventaro
