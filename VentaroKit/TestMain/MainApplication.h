#pragma once

// The Qt application object a test or benchmark program runs in: a QApplication where the program
// is built with VENTARO_WIDGETS_MAIN (the desktop's file dialogs), a QGuiApplication where it is
// built with VENTARO_GUI_MAIN (application state, views, anything that needs a platform), else a
// QCoreApplication (timers, signals, posted work). No program of ours needs a real display, so the
// platform is offscreen unless one was chosen.

#if defined(VENTARO_WIDGETS_MAIN)
#include <QApplication>
#elif defined(VENTARO_GUI_MAIN)
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif

namespace ventaro {

#if defined(VENTARO_WIDGETS_MAIN)
using MainApplication = QApplication;
#elif defined(VENTARO_GUI_MAIN)
using MainApplication = QGuiApplication;
#else
using MainApplication = QCoreApplication;
#endif

// Called before the application object is made.
inline void chooseOffscreenPlatformUnlessSet() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace ventaro
