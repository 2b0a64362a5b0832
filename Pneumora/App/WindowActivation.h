#pragma once

// Brings the app's window forward when a later launch hands over to this instance: shown,
// un-minimised, raised and activated, with the launcher's activation token where the platform
// takes one (Wayland reads XDG_ACTIVATION_TOKEN when a window asks to be activated).

#include <QByteArray>
#include <QWindow>

namespace ventaro::WindowActivation {

void bringForward(QWindow& window, const QByteArray& token);

}  // namespace ventaro::WindowActivation
