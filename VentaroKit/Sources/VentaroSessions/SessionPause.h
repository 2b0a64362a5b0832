#pragma once

// Why a session is paused: the pause banner's text and whether the user may resume. byUser also
// covers the pauses that system events cause.

#include <string_view>

namespace ventaro {

enum class SessionPause { byUser, trainerLost, trainerBack };

// A lost trainer must stream again before the session can go on.
bool canResume(SessionPause pause);
std::string_view message(SessionPause pause);

}  // namespace ventaro
