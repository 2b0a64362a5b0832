#pragma once

// What a form section shows under its controls after it changed a setting: why the settings could
// not be saved, or nothing. The store takes the refused value back itself; this catches its reason
// for the section that made the change.

#include <functional>

#include <QString>

#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

// Runs the write; the store's reason when it refused it, else empty.
QString settingsWriteFailure(ProfileStore& store, const std::function<void()>& write);

}  // namespace ventaro
