#pragma once

// An audio session for tests: interruptions and route changes happen when the test says so.

#include "VentaroAudio/AudioSession.h"

namespace ventaro {

class ScriptedAudioSession final : public AudioSession {
public:
    using AudioSession::AudioSession;

    bool activate() override {
        ++activationCount_;
        return available_;
    }

    void setAvailable(bool available) { available_ = available; }
    int activationCount() const { return activationCount_; }

    void beginInterruption() { emit interruptionBegan(); }
    void endInterruption(bool shouldResume) { emit interruptionEnded(shouldResume); }
    void changeOutput() { emit outputChanged(); }

private:
    bool available_ = true;
    int activationCount_ = 0;
};

}  // namespace ventaro
