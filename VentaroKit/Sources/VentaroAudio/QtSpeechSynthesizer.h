#pragma once

// Speech with Qt TextToSpeech, on the flite engine where it is installed (else Qt's default
// engine). The voices of every language the engine offers are listed once, when it is created.

#include <QList>
#include <QVoice>

#include "VentaroAudio/SpeechSynthesizer.h"

class QTextToSpeech;

namespace ventaro {

class QtSpeechSynthesizer final : public SpeechSynthesizer {
public:
    explicit QtSpeechSynthesizer(Clock& clock, QObject* parent = nullptr);

    std::vector<SpeechVoice> voices() const override { return voices_; }

    // Our rate factor on Qt's scale, where 0 is normal and ±1 doubles or halves the pace.
    static double qtRate(double rate);

protected:
    void startEngine(const Utterance& utterance) override;
    void stopEngine(SpeechBoundary boundary) override;

private:
    QTextToSpeech* speech_;
    QVoice defaultVoice_;
    QList<QVoice> qtVoices_;
    std::vector<SpeechVoice> voices_;  // in the order of qtVoices_
};

}  // namespace ventaro
