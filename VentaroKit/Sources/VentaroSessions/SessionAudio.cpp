/*
 * Turns session cues into sound: the pad and the tones play through one lazily made engine, and a
 * line is spoken by a recorded file or by the synthesiser. Both voices set speaking_, which
 * musicTarget turns into a lowered or full music volume for the next fade. musicRunning_ decides
 * whether speech may move that volume, and engineWanted_ whether the engine is restarted or left
 * to its delayed stop. Player and synthesiser reports are posted to the clock, so they can arrive
 * after newer calls have changed the state.
 */
#include "VentaroSessions/SessionAudio.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <variant>

#include "VentaroCore/AmbientPad.h"
#include "VentaroCore/ConnectionLine.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {
namespace {

// The one pad of an engine. Set on the main thread before the engine first starts; from then on
// only the audio thread touches it.
struct PadBox {
    std::optional<AmbientPad> pad;
};

// Gives each distinct sound its own key in toneBuffers_. The last countdown tone needs a key apart
// from the other ticks, or it would reuse their cached samples.
const char* toneKey(const SessionTone& tone) {
    switch (tone.kind()) {
        case SessionTone::Kind::countdown:
            return tone.isLast() ? "last" : "tick";
        case SessionTone::Kind::end:
            return "end";
        case SessionTone::Kind::trainerLost:
            return "lost";
        case SessionTone::Kind::trainerBack:
            return "back";
    }
    return "tick";
}

}  // namespace

SessionAudio::SessionAudio(AudioServices& services, Clock& clock, VoiceLibrary voiceLibrary,
                           AudioSettings settings, QObject* parent)
    : QObject(parent),
      services_(services),
      clock_(clock),
      voiceLibrary_(std::move(voiceLibrary)),
      settings_(std::move(settings)),
      synthesizer_(services.makeSynthesizer()) {
    // The synthesiser reports on the main thread; each report is handled as work of its own, after
    // whatever caused it (a new line started right after cutting the previous one off).
    connect(synthesizer_.get(), &SpeechSynthesizer::utteranceStarted, this, [this] {
        clock_.post(weakCallback(this, &SessionAudio::synthesizerStarted));
    });
    connect(synthesizer_.get(), &SpeechSynthesizer::utteranceFinished, this, [this] {
        clock_.post(weakCallback(this, &SessionAudio::synthesizerFinished));
    });
}

SessionAudio::~SessionAudio() = default;

void SessionAudio::setSettings(AudioSettings settings) {
    settings_ = std::move(settings);
    applyMusicVolume();
}

// Starting and stopping

void SessionAudio::start() {
    activateSession();
    keepAlive();
    // A repeated start while the music runs leaves its volume and any fade alone.
    if (!settings_.musicEnabled || musicRunning_) return;
    AudioEngine* engine = prepareEngine();
    if (!engine) return;
    musicRunning_ = true;
    engine->setMusicVolume(0.0f);
    if (!engine->isRunning()) engine->start();
    fade(musicTarget(), musicFadeIn);
}

void SessionAudio::stop() {
    synthesizer_->stopSpeaking(SpeechBoundary::immediate);
    cutRecording();
    fadeOutMusic(stopEngineDelay);
}

void SessionAudio::activateSession() {
    services_.session().activate();
    // A second start must not connect again, or each signal would call restartEngine more than
    // once.
    if (observing_) return;
    observing_ = true;
    AudioSession& session = services_.session();
    connect(&session, &AudioSession::interruptionEnded, this, [this] { restartEngine(); });
    connect(&session, &AudioSession::outputChanged, this, [this] { restartEngine(); });
}

void SessionAudio::keepAlive() {
    engineWanted_ = true;
    AudioEngine* engine = prepareEngine();
    if (engine && !engine->isRunning()) engine->start();
}

// Makes the engine on first need and reuses it afterwards. A failed attempt stores nothing, so the
// next call tries again.
AudioEngine* SessionAudio::prepareEngine() {
    if (engine_) return engine_.get();
    auto box = std::make_shared<PadBox>();
    auto engine = services_.makeEngine([box](std::span<float> frames) {
        if (!box->pad) {
            std::fill(frames.begin(), frames.end(), 0.0f);
            return;
        }
        box->pad->render(frames);
    });
    if (!engine) return nullptr;
    // The pad needs the rate, which is known only once the engine exists; until the box is filled,
    // the callback writes silence.
    sampleRate_ = engine->sampleRate() > 0 ? engine->sampleRate() : fallbackSampleRate;
    box->pad.emplace(sampleRate_);
    // An engine made only for a tone must not let the pad be heard.
    engine->setMusicVolume(0.0f);
    engine_ = std::move(engine);
    return engine_.get();
}

void SessionAudio::restartEngine() {
    if (!engineWanted_ || !engine_ || engine_->isRunning()) return;
    services_.session().activate();
    engine_->start();
    // Goes straight to the current target, so music that returns during a spoken line is already
    // lowered.
    if (musicRunning_) engine_->setMusicVolume(static_cast<float>(musicTarget()));
}

// Music

double SessionAudio::musicTarget() const {
    return settings_.musicVolume * (speaking_ ? speakingMusicFactor : 1.0);
}

void SessionAudio::fade(double target, double seconds) {
    // Two fades at once would both write the volume.
    fadeTask_.cancel();
    if (!engine_) return;
    // From wherever the previous fade was cut off.
    const double from = engine_->musicVolume();
    // The fraction is dropped: 0.25 s gives 7.5 and so 7 steps, 0.8 s gives 24. At least one step
    // is taken, and the last one lands on the target.
    const int steps = std::max(1, checkedCast<int>(seconds * fadeStepsPerSecond).value_or(1));
    auto done = std::make_shared<int>(0);
    fadeTask_ = clock_.scheduleRepeating(
        fadeStepInterval, weakCallback(this, [from, target, steps, done](SessionAudio& self) {
            // The count is shared through a pointer because it must outlast fade() and carry over
            // from one tick to the next.
            ++*done;
            const double volume = from + (target - from) * static_cast<double>(*done) / steps;
            self.engine_->setMusicVolume(static_cast<float>(volume));
            if (*done >= steps) self.fadeTask_.cancel();
        }));
}

void SessionAudio::fadeOutMusic(double engineStopDelay) {
    // Cleared so that a speech report arriving later cannot raise the music again.
    musicRunning_ = false;
    fade(0.0, musicFadeOut);
    engineWanted_ = false;
    // Skipped when the session wants the engine again by then (a start after the stop).
    engineStop_ = clock_.scheduleOnce(engineStopDelay, weakCallback(this, [](SessionAudio& self) {
                                          if (self.musicRunning_ || self.engineWanted_ || !self.engine_) return;
                                          // After stop the fade takes about 0.3 s and this runs at
                                          // 0.4 s, so the music is silent by then.
                                          self.engine_->stop();
                                      }));
}

void SessionAudio::applyMusicVolume() {
    if (musicRunning_ && settings_.musicEnabled) {
        // A fade left running would overwrite the new volume at its next step.
        fadeTask_.cancel();
        engine_->setMusicVolume(static_cast<float>(musicTarget()));
    } else if (musicRunning_) {
        // engineWanted_ stays set, so the engine keeps running for the tones.
        musicRunning_ = false;
        fade(0.0, musicFadeOut);
    } else if (settings_.musicEnabled && engine_ && engineWanted_) {
        // Only while the session runs: after stop or the end the music stays off.
        start();
    }
}

// Speech

void SessionAudio::speak(std::string_view text) {
    if (!settings_.voiceEnabled) return;
    if (synthesizer_->isSpeaking()) synthesizer_->stopSpeaking(SpeechBoundary::immediate);
    cutRecording();

    // A missing pack, a missing line or a file that cannot be opened all fall through to the
    // synthesiser.
    if (const auto pack = voiceLibrary_.resolvedVoice(settings_)) {
        if (const auto file = voiceLibrary_.recording(text, *pack)) {
            if (auto player = services_.openRecording(*file)) {
                player->setVolume(settings_.speechVolume);
                const int number = ++recordingNumber_;
                connect(player.get(), &RecordedLinePlayer::finished, this,
                        [this, number, line = std::string(text)](bool successfully) {
                            // recordingFinished destroys the player, so it must not run inside the
                            // player's own signal.
                            clock_.post(weakCallback(this, [number, line, successfully](SessionAudio& self) {
                                self.recordingFinished(number, line, successfully);
                            }));
                        });
                recordingPlayer_ = std::move(player);
                // Set at once, since a recorded line has no started report as the synthesiser
                // does.
                speaking_ = true;
                if (musicRunning_) fade(musicTarget(), duckFade);
                recordingPlayer_->play();
                return;
            }
        }
    }
    synthesize(text);
}

void SessionAudio::synthesize(std::string_view text) {
    const std::optional<SpeechVoice> chosen =
        voice(synthesizer_->voices(), settings_.voiceIdentifier, currentLanguageCode());
    // speaking_ is left alone here; it turns true when the synthesiser reports that it started.
    synthesizer_->speak({.text = std::string(text),
                         .voiceIdentifier = chosen ? std::optional(chosen->identifier) : std::nullopt,
                         .volume = settings_.speechVolume,
                         .rate = speechRate});
}

void SessionAudio::cutRecording() {
    if (!recordingPlayer_) return;
    recordingPlayer_->stop();
    recordingPlayer_.reset();
    speaking_ = false;
}

void SessionAudio::synthesizerStarted() {
    speaking_ = true;
    if (musicRunning_) fade(musicTarget(), duckFade);
}

void SessionAudio::synthesizerFinished() {
    // The finished report may belong to a line cut off for a newer one, so the current state is
    // asked for: a recording that still plays keeps the music lowered.
    speaking_ = synthesizer_->isSpeaking() || (recordingPlayer_ && recordingPlayer_->isPlaying());
    if (musicRunning_) fade(musicTarget(), speaking_ ? duckFade : unduckFade);
}

void SessionAudio::recordingFinished(int number, const std::string& text, bool successfully) {
    // The report of an earlier line, cut off or followed by another by now, says nothing of the
    // current one.
    if (!recordingPlayer_ || number != recordingNumber_) return;
    recordingPlayer_.reset();
    speaking_ = false;
    if (!successfully) {
        // A file that could not be decoded: the synthesiser says the line instead (the music stays
        // lowered for it).
        synthesize(text);
        return;
    }
    if (musicRunning_) fade(musicTarget(), unduckFade);
}

// Cues and tones

void SessionAudio::play(const SessionCue& cue) {
    if (const auto* line = std::get_if<SessionCue::Speak>(&cue.value)) {
        speak(line->text);
    } else if (const auto* tick = std::get_if<SessionCue::Countdown>(&cue.value)) {
        if (settings_.countdownTones) {
            const SessionTone tone = SessionTone::countdown(tick->secondsLeft == 1);
            playTone(tone, toneKey(tone));
        }
    } else {
        // The current word may finish; the chord and the fade-out follow at once.
        synthesizer_->stopSpeaking(SpeechBoundary::word);
        playTone(SessionTone::end(), toneKey(SessionTone::end()));
        fadeOutMusic(endEngineDelay);
    }
}

void SessionAudio::playConnection(bool lost) {
    const SessionTone tone = lost ? SessionTone::trainerLost() : SessionTone::trainerBack();
    // The tone plays even with the voice off, when speak returns at once.
    playTone(tone, toneKey(tone));
    speak(lost ? ConnectionLine::lost : ConnectionLine::back);
}

void SessionAudio::playTone(const SessionTone& tone, const std::string& key) {
    // Must come before the samples are made, because it sets sampleRate_.
    AudioEngine* engine = prepareEngine();
    if (!engine) return;
    auto cached = toneBuffers_.find(key);
    if (cached == toneBuffers_.end()) {
        const std::vector<float> samples = tone.samples(sampleRate_);
        const std::optional<ToneId> made = engine->makeTone(samples);
        // A tone that could not be made is not cached, so its next use tries again.
        if (!made) return;
        cached = toneBuffers_.emplace(key, *made).first;
    }
    if (!engine->isRunning()) engine->start();
    engine->playTone(cached->second);
}

}  // namespace ventaro
