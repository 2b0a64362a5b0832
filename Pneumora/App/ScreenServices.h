#pragma once

// What the screens pushed onto a tab's stack reach of the app: the trainer, the oximeter, the
// profile, the history, the router, the clock, the Live Activity bridge, the display's idle timer,
// the haptics, what a session's cue driver sounds with, the file sharing, the standard settings,
// the trainer's automatic connect and the local network's service discovery, and the voice pack
// import, which goes on while the screens come and go. The composition root makes one (tests make
// their own); QML reads the one made last as the singleton ScreenServices. All must outlive it.
// Main thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/Sharing/FileSharing.h"
#include "Pneumora/App/AutoConnect.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/App/LiveActivityBridge.h"
#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"
#include "VentaroPlatform/HapticFeedback.h"
#include "VentaroPlatform/IdleTimer.h"
#include "VentaroPlatform/ServiceDiscovery.h"
#include "VentaroSessions/CueDriverContext.h"
#include "VentaroSessions/VoicePackImport.h"
#include "VentaroStorage/ProfileStore.h"

class QQmlEngine;
class QJSEngine;

namespace ventaro {

class ScreenServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The app's oximeter, for the panel that connects it.
    Q_PROPERTY(QObject* oximeterDevice READ oximeterDevice CONSTANT)

public:
    struct Parts {
        VentaroDevice& device;
        OximeterDevice& oximeter;
        ProfileStore& profile;
        HistoryStore& history;
        AppRouter& router;
        Clock& clock;
        LiveActivityBridge& liveActivities;
        IdleTimer& idleTimer;
        HapticFeedback& haptics;
        CueDriverContext cues;
        FileSharing& sharing;
        Defaults& standardDefaults;
        AutoConnect& autoConnect;
        ServiceDiscovery& discovery;
    };

    explicit ScreenServices(Parts parts, QObject* parent = nullptr);
    ~ScreenServices() override;

    // The engine's singleton: the services made last that still exist.
    static ScreenServices* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The same for models made in QML; null before the app has made its services.
    static ScreenServices* current();

    VentaroDevice& device() const { return parts_.device; }
    OximeterDevice& oximeter() const { return parts_.oximeter; }
    QObject* oximeterDevice() const { return &parts_.oximeter; }
    ProfileStore& profile() const { return parts_.profile; }
    HistoryStore& history() const { return parts_.history; }
    AppRouter& router() const { return parts_.router; }
    const CueDriverContext& cues() const { return parts_.cues; }
    Clock& clock() const { return parts_.clock; }
    LiveActivityBridge& liveActivities() const { return parts_.liveActivities; }
    IdleTimer& idleTimer() const { return parts_.idleTimer; }
    // Offers a file (a CSV table, a history file) to the user through the share sheet.
    FileSharing& sharing() const { return parts_.sharing; }
    HapticFeedback& haptics() const { return parts_.haptics; }
    Defaults& standardDefaults() const { return parts_.standardDefaults; }
    AutoConnect& autoConnect() const { return parts_.autoConnect; }
    // Finds the other devices on the local network for a history sync.
    ServiceDiscovery& discovery() const { return parts_.discovery; }
    // Imports into the sound context's voice packs; a running import stops when the app quits.
    VoicePackImport& voicePackImport() { return voicePackImport_; }
    // Plays a haptic while the user's haptics setting is on.
    void play(Haptic haptic) const;

private:
    Parts parts_;
    VoicePackImport voicePackImport_;
};

}  // namespace ventaro
