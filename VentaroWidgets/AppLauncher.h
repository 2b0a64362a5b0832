#pragma once

// Opens a link in the app: the pneumora program hands it to the app that runs for this user, or
// starts the app with it. It inherits this program's environment, so a widget of a run on the
// scripted devices hands its links to that run.

#include <QByteArray>
#include <QString>

namespace ventaro::AppLauncher {

// The pneumora program for a widget program in this folder: the one beside it (an installed
// pair), the one in the build tree's app folder beside it, else the one on the PATH; empty when
// there is none.
QString program(const QString& folder);

// Starts the program with the link as one argument, never through a shell, and with the token
// that lets the app raise its window (LaunchToken; empty for none); without a program, the
// desktop's handler of pneumora links.
void open(const QString& link, const QByteArray& token);

}  // namespace ventaro::AppLauncher
