#include "Pneumora/App/WindowActivation.h"

#include <cstdlib>
#include <limits>

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace ventaro::WindowActivation {
namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// Names the launch on the window, and asks the window manager to activate it as of the time of
// the user's action (Qt would ask as of the last event this process saw, which is older).
bool activateOnX11(QWindow& window, const QByteArray& startupID, xcb_connection_t* connection) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(startupID.size()), startupID.constData());
    const std::uint32_t time = launchTime(startupID);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (time == 0 || screen == nullptr) {
        xcb_flush(connection);
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;  // asked by an application
    event.data.data32[1] = time;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    return true;
}

}  // namespace

std::uint32_t launchTime(const QByteArray& startupID) {
    static constexpr QByteArrayView marker = "_TIME";
    const qsizetype at = startupID.lastIndexOf(marker);
    if (at < 0) return 0;
    bool ok = false;
    const qulonglong time = startupID.mid(at + marker.size()).toULongLong(&ok);
    return ok && time <= std::numeric_limits<std::uint32_t>::max() ? static_cast<std::uint32_t>(time) : 0;
}

void bringForward(QWindow& window, const QByteArray& token) {
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    // Only the X11 platform itself; others may offer the interface without a connection.
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr && !token.isEmpty() && activateOnX11(window, token, connection)) return;
    if (connection == nullptr && !token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token);
    window.requestActivate();
}

}  // namespace ventaro::WindowActivation
