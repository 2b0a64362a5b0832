#include "VentaroAudio/QtSpeechSynthesizer.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QTextToSpeech>

namespace ventaro {
namespace {

QString preferredEngine() {
    const QStringList engines = QTextToSpeech::availableEngines();
    return engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : QString();
}

std::string languageCode(const QLocale& locale) {
    return locale.name().replace(QLatin1Char('_'), QLatin1Char('-')).toStdString();
}

}  // namespace

QtSpeechSynthesizer::QtSpeechSynthesizer(Clock& clock, QObject* parent)
    : SpeechSynthesizer(clock, parent), speech_(new QTextToSpeech(preferredEngine(), this)) {
    defaultVoice_ = speech_->voice();
    const QLocale defaultLocale = speech_->locale();
    const QString engine = speech_->engine();
    for (const QLocale& locale : speech_->availableLocales()) {
        speech_->setLocale(locale);
        for (const QVoice& voice : speech_->availableVoices()) {
            const std::string language = languageCode(voice.locale());
            qtVoices_.append(voice);
            voices_.push_back(SpeechVoice{
                .identifier = engine.toStdString() + "." + language + "." + voice.name().toStdString(),
                .name = voice.name().toStdString(),
                .language = language,
                .quality = VoiceQuality::standard,
            });
        }
    }
    speech_->setLocale(defaultLocale);
    if (!defaultVoice_.name().isEmpty()) speech_->setVoice(defaultVoice_);

    connect(speech_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        switch (state) {
        case QTextToSpeech::Speaking: engineStarted(); break;
        case QTextToSpeech::Ready: engineFinished(); break;
        case QTextToSpeech::Error: engineFailed(); break;
        case QTextToSpeech::Paused: break;
        }
    });
}

double QtSpeechSynthesizer::qtRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0.0) return 0.0;
    return std::clamp(std::log2(rate), -1.0, 1.0);
}

void QtSpeechSynthesizer::startEngine(const Utterance& utterance) {
    if (speech_->state() == QTextToSpeech::Error) {
        engineFailed();
        return;
    }
    const auto index = utterance.voiceIdentifier
                           ? std::find_if(voices_.begin(), voices_.end(),
                                          [&](const SpeechVoice& voice) {
                                              return voice.identifier == *utterance.voiceIdentifier;
                                          }) - voices_.begin()
                           : static_cast<std::ptrdiff_t>(voices_.size());
    const QVoice voice = index < qtVoices_.size() ? qtVoices_[index] : defaultVoice_;
    if (!voice.name().isEmpty() && !(speech_->voice() == voice)) {
        speech_->setLocale(voice.locale());
        speech_->setVoice(voice);
    }
    speech_->setVolume(std::clamp(utterance.volume, 0.0, 1.0));
    speech_->setRate(qtRate(utterance.rate));
    speech_->say(QString::fromStdString(utterance.text));
}

void QtSpeechSynthesizer::stopEngine(SpeechBoundary boundary) {
    speech_->stop(boundary == SpeechBoundary::word ? QTextToSpeech::BoundaryHint::Word
                                                   : QTextToSpeech::BoundaryHint::Immediate);
}

}  // namespace ventaro
