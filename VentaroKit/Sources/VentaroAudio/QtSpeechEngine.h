#pragma once

// The process's one Qt TextToSpeech engine, on flite where it is installed (else Qt's default
// engine). flite keeps global state, so two speech objects synthesising at once crash it: every
// QtSpeechSynthesizer speaks through this engine instead, one utterance at a time, in the order
// they were asked for. Qt's flite backend cannot stop an utterance safely either (it deletes its
// playing audio output, which crashes sooner or later), so a stopped utterance ends at once for
// its synthesiser but plays on unheard-of, and the next one waits for it. After a playback error
// the backend has no output left: a new speech object is made for the next utterance (the old one
// goes first; there is never more than one). The voices are listed once, when the engine is made.

#include <deque>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVoice>

#include "VentaroAudio/SpeechSynthesizer.h"

class QTextToSpeech;

namespace ventaro {

class QtSpeechSynthesizer;

class QtSpeechEngine final : public QObject {
public:
    // Made on first use, owned by the application object. Main thread only.
    static QtSpeechEngine& shared();
    ~QtSpeechEngine() override;

    const std::vector<SpeechVoice>& voices() const { return voices_; }

    // Queues the client's utterance behind those of other clients; the client's own queued one,
    // if any, is replaced. It starts on a later turn of the event loop.
    void speak(QtSpeechSynthesizer& client, const Utterance& utterance);
    // Stops the client's utterance: a queued one is dropped and reported ended at once; a spoken
    // one is let go (immediate, the synthesiser ends it) or reported ended when the engine is done
    // with it (word).
    void stop(QtSpeechSynthesizer& client, SpeechBoundary boundary);
    // Forgets a client that goes away.
    void remove(QtSpeechSynthesizer& client);

    // Our rate factor on Qt's scale, where 0 is normal and ±1 doubles or halves the pace.
    static double qtRate(double rate);

private:
    struct Request {
        QtSpeechSynthesizer* client;
        Utterance utterance;
    };

    explicit QtSpeechEngine(QObject* parent);
    void makeSpeech();
    void stateChanged(const QTextToSpeech* speech, int state);
    void ended();
    void scheduleNext();
    void startNext();
    bool dropQueued(const QtSpeechSynthesizer& client);

    std::unique_ptr<QTextToSpeech> speech_;
    bool worn_ = false;  // failed: replaced before the next utterance
    bool busy_ = false;  // speaking, for a client or for one that let go
    QTimer busyLimit_;
    bool startScheduled_ = false;
    QVoice defaultVoice_;
    QList<QVoice> qtVoices_;
    std::vector<SpeechVoice> voices_;  // in the order of qtVoices_
    QtSpeechSynthesizer* current_ = nullptr;  // whose utterance the engine speaks; null once let go
    bool currentStarted_ = false;
    bool currentStopping_ = false;
    std::deque<Request> queue_;
};

}  // namespace ventaro
