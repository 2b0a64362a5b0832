#pragma once

// Speech through the process's one Qt speech engine (QtSpeechEngine): any number of these may be
// alive and speaking at once; the engine speaks their utterances in turn.

#include "VentaroAudio/SpeechSynthesizer.h"

namespace ventaro {

class QtSpeechEngine;

class QtSpeechSynthesizer final : public SpeechSynthesizer {
public:
    explicit QtSpeechSynthesizer(Clock& clock, QObject* parent = nullptr);
    ~QtSpeechSynthesizer() override;

    std::vector<SpeechVoice> voices() const override;

protected:
    void startEngine(const Utterance& utterance) override;
    void stopEngine(SpeechBoundary boundary) override;

private:
    friend class QtSpeechEngine;

    QtSpeechEngine& engine_;
};

}  // namespace ventaro
