#pragma once

// Another device's name as the sync sheet shows it: the name comes from the network or from the
// other device itself, so it is kept to one line and to the length a name announced on the local
// network can have.

#include <string>

#include <QString>

namespace ventaro::SyncPeerName {

inline constexpr int maxCharacters = 63;

// Runs of white space and line breaks become one blank; a longer name is cut after maxCharacters
// whole characters (never inside one) and ends with "…".
QString shown(const std::string& name);

}  // namespace ventaro::SyncPeerName
