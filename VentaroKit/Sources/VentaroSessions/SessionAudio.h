#pragma once

// The sound of one session: the generated background music, the short tones, and the spoken cues,
// from a recorded voice pack when one has the line, else from the speech synthesiser. The music
// fades in and out and is lowered while something is spoken; the engine keeps running for the
// whole session, comes back after an interruption or an output change while the session wants it,
// and stops shortly after the session's music has faded out.
//
// Used on the main thread. Fades and the delayed engine stop run on the clock; every callback
// holds this object weakly. Audio-session and engine-start failures are ignored: speech still
// works without an engine. Voice choice: SessionAudioVoices.cpp.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "VentaroAudio/AudioServices.h"
#include "VentaroCore/AudioSettings.h"
#include "VentaroCore/SessionCue.h"
#include "VentaroCore/SessionTone.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"
#include "VentaroSessions/VoiceLibrary.h"

namespace ventaro {

class SessionAudio final : public QObject {
    Q_OBJECT

public:
    static constexpr double speakingMusicFactor = 0.35;
    static constexpr double musicFadeIn = 2.0;     // s
    static constexpr double duckFade = 0.25;       // s, down for a spoken line
    static constexpr double unduckFade = 0.8;      // s, back after it
    static constexpr double musicFadeOut = 0.3;    // s
    static constexpr double stopEngineDelay = 0.4; // s after stop
    static constexpr double endEngineDelay = 2.5;  // s after the end cue
    static constexpr double fadeStepsPerSecond = 30;
    static constexpr double fadeStepInterval = 0.033;  // s
    static constexpr double speechRate = 0.95;         // times the synthesiser's normal rate
    static constexpr double fallbackSampleRate = 44100;

    // Nothing is played and no engine is made before start. The services and the clock must
    // outlive the object.
    SessionAudio(AudioServices& services, Clock& clock, VoiceLibrary voiceLibrary, AudioSettings settings,
                 QObject* parent = nullptr);
    ~SessionAudio() override;

    const AudioSettings& settings() const { return settings_; }
    // Applies a changed music switch or volume at once.
    void setSettings(AudioSettings settings);

    // Claims the output, keeps the engine running and, with music on, fades the music in.
    void start();
    void play(const SessionCue& cue);
    // The trainer-lost or trainer-back tone, then its sentence.
    void playConnection(bool lost);
    // Silences speech at once, fades the music out and stops the engine shortly after.
    void stop();

    // The synthesiser voice for a chosen identifier on a device speaking languageCode; absent:
    // the synthesiser's default voice.
    static std::optional<SpeechVoice> voice(const std::vector<SpeechVoice>& voices,
                                            const std::optional<std::string>& identifier,
                                            std::string_view languageCode);
    // The English voices: those of the device's language first, then by quality, then by name.
    static std::vector<SpeechVoice> availableVoices(const std::vector<SpeechVoice>& voices,
                                                    std::string_view languageCode);

    bool isSpeaking() const { return speaking_; }
    bool isMusicRunning() const { return musicRunning_; }
    bool isEngineWanted() const { return engineWanted_; }
    // Absent until first needed; then kept for the object's life.
    AudioEngine* engine() const { return engine_.get(); }

private:
    void activateSession();
    void keepAlive();
    AudioEngine* prepareEngine();
    void restartEngine();
    void speak(std::string_view text);
    void synthesize(std::string_view text);
    void playTone(const SessionTone& tone, const std::string& key);
    void fade(double target, double seconds);
    void fadeOutMusic(double engineStopDelay);
    void applyMusicVolume();
    // The music volume, lowered while something is spoken.
    double musicTarget() const;
    void synthesizerStarted();
    void synthesizerFinished();
    // number: which recorded line reports; a failed one is synthesised instead.
    void recordingFinished(int number, const std::string& text, bool successfully);
    // A recorded line cut off before its end reports nothing, so its speaking state ends here.
    void cutRecording();

    AudioServices& services_;
    Clock& clock_;
    VoiceLibrary voiceLibrary_;
    AudioSettings settings_;
    std::unique_ptr<SpeechSynthesizer> synthesizer_;
    std::unique_ptr<RecordedLinePlayer> recordingPlayer_;
    int recordingNumber_ = 0;  // of the last recorded line played
    std::unique_ptr<AudioEngine> engine_;
    double sampleRate_ = fallbackSampleRate;  // of the music and the tones
    std::map<std::string, ToneId> toneBuffers_;
    bool musicRunning_ = false;
    bool speaking_ = false;
    TimerHandle fadeTask_;
    TimerHandle engineStop_;
    bool engineWanted_ = false;
    bool observing_ = false;
};

}  // namespace ventaro
