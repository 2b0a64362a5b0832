/*
 * Forwards every call to the shared engine and passes this object along, so the engine knows whose
 * utterance to speak or stop; the destructor has the engine remove it.
 */
#include "VentaroAudio/QtSpeechSynthesizer.h"

#include "VentaroAudio/QtSpeechEngine.h"

namespace ventaro {

QtSpeechSynthesizer::QtSpeechSynthesizer(Clock& clock, QObject* parent)
    : SpeechSynthesizer(clock, parent), engine_(QtSpeechEngine::shared()) {}

QtSpeechSynthesizer::~QtSpeechSynthesizer() { engine_.remove(*this); }

std::vector<SpeechVoice> QtSpeechSynthesizer::voices() const { return engine_.voices(); }

void QtSpeechSynthesizer::startEngine(const Utterance& utterance) { engine_.speak(*this, utterance); }

void QtSpeechSynthesizer::stopEngine(SpeechBoundary boundary) { engine_.stop(*this, boundary); }

}  // namespace ventaro
