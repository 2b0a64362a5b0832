#pragma once

#include <utility>

namespace ventaro {

// Single-value observable state notifies only when the value really changes; list-like state
// notifies on every write and does not use this.
//
//   assignIfChanged(status_, next, this, &VentaroDevice::statusChanged);
template <class T, class U, class Owner, class Signal>
bool assignIfChanged(T& field, U&& value, Owner* owner, Signal changed) {
    if (field == value) return false;
    field = std::forward<U>(value);
    (owner->*changed)();
    return true;
}

} // namespace ventaro
