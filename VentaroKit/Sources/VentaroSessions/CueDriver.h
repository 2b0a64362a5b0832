#pragma once

// What every cue driver keeps besides its controller: the context its session audio is made from,
// the audio settings, the event callback, the audio once made and whether it is started. The
// drivers decide when to make, start and stop the audio and which events to send.

#include <memory>
#include <utility>

#include <QObject>

#include "VentaroCore/AudioSettings.h"
#include "VentaroSessions/CueDriverContext.h"
#include "VentaroSessions/SessionAudio.h"
#include "VentaroSessions/SessionCueEvent.h"

namespace ventaro {

class CueDriver : public QObject {
    Q_OBJECT

public:
    ~CueDriver() override;

    const AudioSettings& settings() const { return settings_; }
    // Applied to the audio at once when it exists.
    void setSettings(AudioSettings settings);
    const SessionCueCallback& onEvent() const { return onEvent_; }
    void setOnEvent(SessionCueCallback onEvent) { onEvent_ = std::move(onEvent); }

    bool isActive() const { return active_; }
    SessionAudio* audio() const { return audio_.get(); }

protected:
    CueDriver(CueDriverContext context, AudioSettings settings, SessionCueCallback onEvent, QObject* parent);

    // Made unstarted, replacing any audio there was.
    SessionAudio& makeAudio();
    // False when the event callback stopped or released the driver: nothing more may be done then.
    bool send(const SessionCueEvent& event);

    CueDriverContext context_;
    AudioSettings settings_;
    std::unique_ptr<SessionAudio> audio_;
    bool active_ = false;

private:
    SessionCueCallback onEvent_;
};

}  // namespace ventaro
