#pragma once

// The X server time of the user's last click in this program's windows: a launch that a click
// asks for is named by it (LaunchToken::startupID), so that the app it opens may raise its window
// on a desktop that prevents focus stealing. Installed on the application as an event filter.

#include <cstdint>

#include <QByteArray>
#include <QObject>

namespace ventaro {

class ClickTime : public QObject {
    Q_OBJECT

public:
    explicit ClickTime(QObject* parent = nullptr) : QObject(parent) {}

    // The time of the last button release, 0 before any.
    std::uint32_t time() const { return time_; }
    // The token for a launch the last click asked for: a startup id on X11; empty elsewhere (a
    // Wayland token is the compositor's to give) and before any click.
    QByteArray launchToken() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::uint32_t time_ = 0;
};

}  // namespace ventaro
