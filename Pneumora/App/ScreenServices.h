#pragma once

// What the screens pushed onto a tab's stack reach of the app: the trainer, the profile, the
// history, the clock, the Live Activity bridge, the display's idle timer, the haptics, the standard
// settings and the trainer's automatic connect. The
// composition root makes one (tests make their own); QML reads the one made last as the singleton
// ScreenServices. All must outlive it. Main thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AutoConnect.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/App/LiveActivityBridge.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroPlatform/HapticFeedback.h"
#include "VentaroPlatform/IdleTimer.h"
#include "VentaroStorage/ProfileStore.h"

class QQmlEngine;
class QJSEngine;

namespace ventaro {

class ScreenServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Parts {
        VentaroDevice& device;
        ProfileStore& profile;
        HistoryStore& history;
        Clock& clock;
        LiveActivityBridge& liveActivities;
        IdleTimer& idleTimer;
        HapticFeedback& haptics;
        Defaults& standardDefaults;
        AutoConnect& autoConnect;
    };

    explicit ScreenServices(Parts parts, QObject* parent = nullptr);
    ~ScreenServices() override;

    // The engine's singleton: the services made last that still exist.
    static ScreenServices* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The same for models made in QML; null before the app has made its services.
    static ScreenServices* current();

    VentaroDevice& device() const { return parts_.device; }
    ProfileStore& profile() const { return parts_.profile; }
    HistoryStore& history() const { return parts_.history; }
    Clock& clock() const { return parts_.clock; }
    LiveActivityBridge& liveActivities() const { return parts_.liveActivities; }
    IdleTimer& idleTimer() const { return parts_.idleTimer; }
    HapticFeedback& haptics() const { return parts_.haptics; }
    Defaults& standardDefaults() const { return parts_.standardDefaults; }
    AutoConnect& autoConnect() const { return parts_.autoConnect; }
    // Plays a haptic while the user's haptics setting is on.
    void play(Haptic haptic) const;

private:
    Parts parts_;
};

}  // namespace ventaro
