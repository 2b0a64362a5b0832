#pragma once

// Cue drivers on scripted sound: the drivers' context on a test's manual clock, the events they
// send, and what their audio was asked to say and play.

#include <ostream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroSessions/CueDriverContext.h"
#include "VentaroSessions/SessionCueEvent.h"

namespace ventaro {

void PrintTo(const SessionCueEvent& event, std::ostream* out);

namespace fixtures {

class CueDriverSound {
public:
    explicit CueDriverSound(Clock& clock);

    // No voice packs installed: the synthesiser speaks.
    CueDriverContext context();
    SessionCueCallback recorder();

    // Every text the drivers' audio objects gave the synthesiser, in order.
    std::vector<std::string> spoken() const;
    // The tones of the first engine, by kind in the order they were played: "tick", "last",
    // "end", "lost", "back". Tones are told apart by their samples.
    std::vector<std::string> tones() const;

    Clock& clock;
    ScriptedAudioServices services;
    ManualAppLifecycle lifecycle;
    std::vector<SessionCueEvent> events;

private:
    QTemporaryDir folder_;
};

}  // namespace fixtures
}  // namespace ventaro
