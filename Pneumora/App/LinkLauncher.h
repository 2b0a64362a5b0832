#pragma once

// Opens the app on a link from outside the app's process: the running app takes it over its
// single-instance socket, else a new app process starts with it. A scripted run's link goes to
// the scripted app, which a new process (of the same environment) is too.

#include <QByteArray>

#include "VentaroShared/VentaroLink.h"

namespace ventaro::LinkLauncher {

// The token lets the app raise its window (see LaunchToken). False when the running app did not
// take the link, or when none runs and none could be started.
bool open(const VentaroLink& link, bool scripted, const QByteArray& token);

}  // namespace ventaro::LinkLauncher
