#pragma once

// Speaks one utterance at a time and says when it starts and ends. Engines can fail to report the
// end of an utterance (a lost audio server, a stuck engine), so every utterance has a time limit
// after which it counts as cancelled: callers waiting for the end, such as music lowered while
// speaking, never wait forever. Backends derive from this class and report what their engine
// does; signals are sent on the main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "VentaroAudio/SpeechVoice.h"
#include "VentaroPlatform/Clock.h"

namespace ventaro {

struct Utterance {
    std::string text{};
    std::optional<std::string> voiceIdentifier{};  // absent or unknown: the engine's default voice
    double volume = 1.0;                         // 0…1
    double rate = 1.0;                           // times the engine's normal speaking rate
};

enum class SpeechBoundary { immediate, word };

class SpeechSynthesizer : public QObject {
    Q_OBJECT

public:
    explicit SpeechSynthesizer(Clock& clock, QObject* parent = nullptr);

    virtual std::vector<SpeechVoice> voices() const = 0;

    // Speaks the utterance, cancelling the one being spoken.
    void speak(const Utterance& utterance);
    // Immediate: stops and reports the end at once. Word: lets the engine finish the word it is
    // in and report the end itself (within the utterance's time limit).
    void stopSpeaking(SpeechBoundary boundary);
    bool isSpeaking() const { return speaking_; }

    // How long an utterance may take before it is given up: generous for slow voices.
    static double timeLimit(std::string_view text, double rate);

signals:
    void utteranceStarted();
    // cancelled: stopped, cut off by the next utterance, failed or timed out.
    void utteranceFinished(bool cancelled);

protected:
    virtual void startEngine(const Utterance& utterance) = 0;
    virtual void stopEngine(SpeechBoundary boundary) = 0;

    // Backends report their engine's progress; reports that do not fit the current utterance
    // (an end before its start, anything after it ended) are ignored.
    void engineStarted();
    void engineFinished();
    void engineFailed();

private:
    void end(bool cancelled);

    Clock& clock_;
    TimerHandle timeLimit_;
    bool speaking_ = false;
    bool started_ = false;
    bool stopping_ = false;
};

}  // namespace ventaro
