/*
 * Speaks queued utterances one after another. speak adds a request and scheduleNext posts
 * startNext, which sets up the voice and calls say; stateChanged then follows the engine's
 * reports, tells the client, and through ended schedules the next request. busy_ and current_ are
 * separate on purpose: the engine can be busy with an utterance whose client has let go, and the
 * queue waits for it all the same.
 */
#include "VentaroAudio/QtSpeechEngine.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>

#include "VentaroAudio/QtSpeechSynthesizer.h"

namespace ventaro {
namespace {

QString preferredEngine() {
    const QStringList engines = QTextToSpeech::availableEngines();
    return engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : QString();
}

// Also keeps the timer's value within an int: 3600 s is 3600000 ms.
constexpr double longestUtterance = 3600.0;  // s

// Turns Qt's form, such as en_US, into en-US.
std::string languageCode(const QLocale& locale) {
    return locale.name().replace(QLatin1Char('_'), QLatin1Char('-')).toStdString();
}

}  // namespace

QtSpeechEngine& QtSpeechEngine::shared() {
    // Becomes null when the application object deletes the engine, so no dangling pointer is kept.
    static QPointer<QtSpeechEngine> engine;
    if (!engine) engine = new QtSpeechEngine(QCoreApplication::instance());
    return *engine;
}

QtSpeechEngine::QtSpeechEngine(QObject* parent) : QObject(parent) {
    makeSpeech();
    defaultVoice_ = speech_->voice();
    const QLocale defaultLocale = speech_->locale();
    const QString engine = speech_->engine();
    for (const QLocale& locale : speech_->availableLocales()) {
        // Qt lists voices for the current locale only, so each locale is set in turn.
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
    // The listing leaves the last locale set. The locale goes back before the voice, since
    // changing it can change the voice.
    speech_->setLocale(defaultLocale);
    if (!defaultVoice_.name().isEmpty()) speech_->setVoice(defaultVoice_);
    busyLimit_.setSingleShot(true);
    connect(&busyLimit_, &QTimer::timeout, this, [this] {
        // The speech object may still be stuck in the old utterance, so it is replaced before the
        // next one. Once busy_ is cleared, its late reports are ignored.
        worn_ = true;
        ended();
    });
}

QtSpeechEngine::~QtSpeechEngine() = default;

void QtSpeechEngine::makeSpeech() {
    speech_.reset();  // the old one goes first: never two at once
    speech_ = std::make_unique<QTextToSpeech>(preferredEngine());
    worn_ = false;
    const QTextToSpeech* speech = speech_.get();
    connect(speech, &QTextToSpeech::stateChanged, this,
            [this, speech](QTextToSpeech::State state) { stateChanged(speech, state); });
}

double QtSpeechEngine::qtRate(double rate) {
    // A rate that makes no sense gives the normal pace. Otherwise 2 gives 1, 0.5 gives -1, and 4
    // gives 2, clamped to 1.
    if (!std::isfinite(rate) || rate <= 0.0) return 0.0;
    return std::clamp(std::log2(rate), -1.0, 1.0);
}

void QtSpeechEngine::speak(QtSpeechSynthesizer& client, const Utterance& utterance) {
    // A replaced request loses its place: the new one joins at the back.
    dropQueued(client);
    queue_.push_back({&client, utterance});
    scheduleNext();
}

void QtSpeechEngine::stop(QtSpeechSynthesizer& client, SpeechBoundary boundary) {
    if (dropQueued(client)) {
        client.engineFinished();
    } else if (current_ == &client && boundary == SpeechBoundary::word) {
        // The end the engine reports is then this stop's.
        currentStopping_ = true;
    } else if (current_ == &client) {
        // busy_ stays set, so the next utterance still waits until the engine has finished this
        // one.
        current_ = nullptr;
    }
}

void QtSpeechEngine::remove(QtSpeechSynthesizer& client) {
    dropQueued(client);
    if (current_ == &client) current_ = nullptr;
}

bool QtSpeechEngine::dropQueued(const QtSpeechSynthesizer& client) {
    const auto before = queue_.size();
    std::erase_if(queue_, [&](const Request& request) { return request.client == &client; });
    return queue_.size() != before;
}

void QtSpeechEngine::stateChanged(const QTextToSpeech* speech, int state) {
    // Drops reports from a speech object already replaced, and those that come while no utterance
    // is under way.
    if (speech != speech_.get() || !busy_) return;
    QtSpeechSynthesizer* const client = current_;
    switch (static_cast<QTextToSpeech::State>(state)) {
    case QTextToSpeech::Speaking:
        currentStarted_ = true;
        if (client) client->engineStarted();
        break;
    case QTextToSpeech::Ready:
        // Clears current_, hence the copy in client. The two flags below keep their values, since
        // only startNext resets them, on a later turn.
        ended();
        // Ready without Speaking before it means nothing was spoken, which is a failure unless a
        // stop was asked for.
        if (client && (currentStarted_ || currentStopping_))
            client->engineFinished();
        else if (client)
            client->engineFailed();
        break;
    case QTextToSpeech::Error:
        // The backend's audio output is gone after an error: a new speech object speaks next.
        worn_ = true;
        ended();
        if (client) client->engineFailed();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void QtSpeechEngine::ended() {
    busy_ = false;
    current_ = nullptr;
    busyLimit_.stop();
    scheduleNext();
}

void QtSpeechEngine::scheduleNext() {
    // Several requests in one turn share a single posted start.
    if (startScheduled_) return;
    startScheduled_ = true;
    // On a turn of its own: the speech object may be replaced, which must not happen inside its
    // own signal.
    QMetaObject::invokeMethod(this, &QtSpeechEngine::startNext, Qt::QueuedConnection);
}

void QtSpeechEngine::startNext() {
    startScheduled_ = false;
    // Nothing is lost by returning while busy: ended schedules another start.
    if (busy_ || queue_.empty()) return;
    if (worn_) makeSpeech();
    const Request request = queue_.front();
    queue_.pop_front();
    busy_ = true;
    // An engine that never reports the end holds the queue no longer than the utterance may take.
    const double limit = std::min(SpeechSynthesizer::timeLimit(request.utterance.text, request.utterance.rate),
                                  longestUtterance);
    busyLimit_.start(static_cast<int>(1000 * limit));
    current_ = request.client;
    currentStarted_ = false;
    currentStopping_ = false;
    const Utterance& utterance = request.utterance;
    // With no voice asked for, or an unknown one, the index equals the number of voices: with 5
    // voices it is 5, which is out of range and selects the default voice.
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

}  // namespace ventaro
