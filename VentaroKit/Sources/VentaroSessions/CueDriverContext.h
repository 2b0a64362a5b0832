#pragma once

// What a cue driver needs besides its controller: the main thread's clock, the sound services and
// voice packs its session audio is made from, and the app's moves to and from the background. All
// must outlive the driver.

#include "VentaroAudio/AudioServices.h"
#include "VentaroPlatform/AppLifecycle.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroSessions/VoiceLibrary.h"

namespace ventaro {

struct CueDriverContext {
    Clock& clock;
    AudioServices& audio;
    VoiceLibrary voices;
    AppLifecycle& lifecycle;
};

}  // namespace ventaro
