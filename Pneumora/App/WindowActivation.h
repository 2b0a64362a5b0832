#pragma once

// Brings the app's window forward when a later launch hands over to this instance: shown,
// un-minimised, raised and activated, with the launcher's activation token where the platform
// takes one. Wayland reads XDG_ACTIVATION_TOKEN when a window asks to be activated; X11 has a
// startup-notification id instead, whose launch time lets a window manager that prevents focus
// stealing tell the user's request from a stray one.

#include <cstdint>

#include <QByteArray>
#include <QWindow>

namespace ventaro::WindowActivation {

void bringForward(QWindow& window, const QByteArray& token);

// The X server time of the user's action in a startup-notification id ("…_TIME<time>"); 0 when
// the id carries none.
std::uint32_t launchTime(const QByteArray& startupID);

}  // namespace ventaro::WindowActivation
