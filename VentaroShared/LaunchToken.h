#pragma once

// What lets an app raise its window when a user's action elsewhere opens it, on a desktop that
// prevents focus stealing: an X11 startup-notification id, or a Wayland activation token. A new
// process gets it in the environment variable its platform reads.

#include <cstdint>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace ventaro::LaunchToken {

// This process's environment for a new process, with the token (empty for none) in the variable
// of this platform, DESKTOP_STARTUP_ID on X11 and XDG_ACTIVATION_TOKEN elsewhere, and without the
// token this process was started with.
QProcessEnvironment environment(const QByteArray& token);

// A startup-notification id of this process for a launch that a user's action at X server time
// `time` asked for: "<program>-<process id>-<count>_TIME<time>".
QByteArray startupID(std::uint32_t time);

}  // namespace ventaro::LaunchToken
