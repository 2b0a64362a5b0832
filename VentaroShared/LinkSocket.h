#pragma once

// Where the running app takes links from later processes: a local socket in the user's private
// runtime folder. A run on the scripted devices takes them on a socket of its own, so that the
// links of a scripted run's widget and intents reach that run and never the user's own app.

#include <QString>

namespace ventaro::LinkSocket {

// Empty when the user has no runtime folder.
QString path(bool scripted);

}  // namespace ventaro::LinkSocket
