#pragma once

// A speech synthesiser for tests: it records what it is asked to say, and its engine starts and
// finishes only when the test says so (or never, to show the time limit).

#include <vector>

#include "VentaroAudio/SpeechSynthesizer.h"

namespace ventaro {

class ScriptedSpeechSynthesizer final : public SpeechSynthesizer {
public:
    explicit ScriptedSpeechSynthesizer(Clock& clock, std::vector<SpeechVoice> voices = {},
                                       QObject* parent = nullptr)
        : SpeechSynthesizer(clock, parent), voices_(std::move(voices)) {}

    std::vector<SpeechVoice> voices() const override { return voices_; }

    // Everything asked of the engine, in order.
    const std::vector<Utterance>& spoken() const { return spoken_; }
    const std::vector<SpeechBoundary>& stops() const { return stops_; }

    void reportStarted() { engineStarted(); }
    void reportFinished() { engineFinished(); }
    void reportFailure() { engineFailed(); }

protected:
    void startEngine(const Utterance& utterance) override { spoken_.push_back(utterance); }
    void stopEngine(SpeechBoundary boundary) override { stops_.push_back(boundary); }

private:
    std::vector<SpeechVoice> voices_;
    std::vector<Utterance> spoken_;
    std::vector<SpeechBoundary> stops_;
};

}  // namespace ventaro
