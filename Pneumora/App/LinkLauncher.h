#pragma once

// Opens the app on a link from outside the app's process: the running app takes it over its
// single-instance socket, else a new app process starts with it.

#include "VentaroShared/VentaroLink.h"

namespace ventaro::LinkLauncher {

// False when no app took the link and none could be started.
bool open(const VentaroLink& link);

}  // namespace ventaro::LinkLauncher
