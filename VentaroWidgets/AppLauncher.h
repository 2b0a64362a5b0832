#pragma once

// Opens a link in the app: the pneumora program hands it to the app that runs for this user, or
// starts the app with it.

#include <QString>

namespace ventaro::AppLauncher {

// The pneumora program beside this one when it is there (an installed pair), else the one on the
// PATH, else the desktop's handler of pneumora links. The link goes as one argument, never through
// a shell.
void open(const QString& link);

}  // namespace ventaro::AppLauncher
