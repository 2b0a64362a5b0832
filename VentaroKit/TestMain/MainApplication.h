#pragma once

// The Qt application object a test or benchmark program runs in: a QGuiApplication where the
// program is built with VENTARO_GUI_MAIN (application state, views, anything that needs a
// platform), else a QCoreApplication (timers, signals, posted work). No program of ours needs a
// real display, so the platform is offscreen unless one was chosen.

#ifdef VENTARO_GUI_MAIN
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif

namespace ventaro {

#ifdef VENTARO_GUI_MAIN
using MainApplication = QGuiApplication;
#else
using MainApplication = QCoreApplication;
#endif

// Called before the application object is made.
inline void chooseOffscreenPlatformUnlessSet() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace ventaro
