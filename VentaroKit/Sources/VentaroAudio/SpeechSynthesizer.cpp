#include "VentaroAudio/SpeechSynthesizer.h"

#include <algorithm>
#include <cmath>

#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

// Speech runs at about 15 characters a second; allow three times as long and a fixed margin for
// the engine to start.
constexpr double fixedMargin = 5.0;
constexpr double secondsPerCharacter = 0.2;
constexpr double slowestRate = 0.1;

}  // namespace

SpeechSynthesizer::SpeechSynthesizer(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {}

double SpeechSynthesizer::timeLimit(std::string_view text, double rate) {
    const double usableRate = std::isfinite(rate) ? std::max(rate, slowestRate) : 1.0;
    return fixedMargin + secondsPerCharacter * static_cast<double>(text.size()) / usableRate;
}

void SpeechSynthesizer::speak(const Utterance& utterance) {
    if (speaking_) stopSpeaking(SpeechBoundary::immediate);
    speaking_ = true;
    timeLimit_ = clock_.scheduleOnce(timeLimit(utterance.text, utterance.rate),
                                     weakCallback(this, [](SpeechSynthesizer& self) {
                                         if (!self.speaking_) return;
                                         self.stopEngine(SpeechBoundary::immediate);
                                         self.end(true);
                                     }));
    startEngine(utterance);
}

void SpeechSynthesizer::stopSpeaking(SpeechBoundary boundary) {
    if (!speaking_) return;
    stopping_ = true;
    stopEngine(boundary);
    // The engine may have reported the end already (an utterance still waiting for its turn).
    if (boundary == SpeechBoundary::immediate && speaking_) end(true);
}

void SpeechSynthesizer::engineStarted() {
    if (!speaking_ || started_) return;
    started_ = true;
    emit utteranceStarted();
}

void SpeechSynthesizer::engineFinished() {
    // Once stopping, any end the engine reports is this utterance's.
    if (speaking_ && (started_ || stopping_)) end(stopping_);
}

void SpeechSynthesizer::engineFailed() {
    if (speaking_) end(true);
}

void SpeechSynthesizer::end(bool cancelled) {
    speaking_ = false;
    started_ = false;
    stopping_ = false;
    timeLimit_.cancel();
    emit utteranceFinished(cancelled);
}

}  // namespace ventaro
