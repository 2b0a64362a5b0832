#pragma once

// Ties one cue driver to the life of a session screen: made and started when the screen shows,
// replaced when the screen swaps in another controller (the old one falls silent before the new
// one starts), told about changed sound settings, and stopped and dropped when the screen hides.
// The event callback is handed to each driver when it is made; a later callback reaches only the
// next driver. Main thread only.
//
// A driver may be released from inside its own event callback, so it is deleted later, from the
// event loop, never while it runs.

#include <memory>
#include <type_traits>
#include <utility>

#include <QObject>
#include <QPointer>

#include "VentaroCore/AudioSettings.h"
#include "VentaroSessions/SessionCueEvent.h"
#include "VentaroStorage/ProfileStore.h"

namespace ventaro {

template <class CueDriver, class Controller, class Context>
class SessionAudioBinding {
public:
    // The store and everything in the context must outlive the binding.
    SessionAudioBinding(ProfileStore& profile, Context context, Controller& controller, SessionCueCallback onEvent)
        : profile_(profile), context_(std::move(context)), controller_(&controller), onEvent_(std::move(onEvent)),
          settings_(profile.audio()) {
        // The store also notifies edits that leave the settings as they were; only a real change
        // is passed on.
        settingsConnection_ = QObject::connect(&profile_, &ProfileStore::audioChanged, [this] {
            if (profile_.audio() == settings_) return;
            settings_ = profile_.audio();
            if (driver_) driver_->setSettings(settings_);
        });
    }
    ~SessionAudioBinding() {
        QObject::disconnect(settingsConnection_);
        hidden();
    }
    SessionAudioBinding(const SessionAudioBinding&) = delete;
    SessionAudioBinding& operator=(const SessionAudioBinding&) = delete;

    // A second showing without a hiding between keeps the running driver.
    void shown() {
        if (!driver_) replace();
    }
    void hidden() {
        if (driver_) driver_->stop();
        driver_.reset();
    }
    // Another controller object: the current driver stops, then a new one for the new controller
    // starts, also when none ran. The same object changes nothing.
    void setController(Controller& controller) {
        if (&controller == controller_) return;
        controller_ = &controller;
        if (driver_) driver_->stop();
        replace();
    }
    void setOnEvent(SessionCueCallback onEvent) { onEvent_ = std::move(onEvent); }

    CueDriver* driver() const { return driver_.get(); }

private:
    struct Release {
        void operator()(CueDriver* driver) const {
            if constexpr (std::is_base_of_v<QObject, CueDriver>)
                driver->deleteLater();
            else
                delete driver;
        }
    };

    void replace() {
        driver_.reset(new CueDriver(*controller_, context_, profile_.audio(), onEvent_));
        driver_->start();
    }

    ProfileStore& profile_;
    Context context_;
    Controller* controller_;
    SessionCueCallback onEvent_;
    AudioSettings settings_;  // as last seen in the store
    std::unique_ptr<CueDriver, Release> driver_;
    QMetaObject::Connection settingsConnection_;
};

}  // namespace ventaro
