#pragma once

// An audio engine for tests: nothing is played, and the test pulls the sound by hand.

#include <vector>

#include "VentaroAudio/AudioEngine.h"

namespace ventaro {

class ScriptedAudioEngine final : public AudioEngine {
public:
    explicit ScriptedAudioEngine(MusicRender music, double sampleRate = 44100.0);

    double sampleRate() const override { return sampleRate_; }
    bool start() override;
    void stop() override;
    bool isRunning() const override { return running_; }
    void setMusicVolume(float volume) override { mix_.setMusicVolume(volume); }
    float musicVolume() const override { return mix_.musicVolume(); }
    std::optional<ToneId> makeTone(std::span<const float> samples) override;
    void playTone(ToneId tone) override;
    bool isTonePlaying() const override { return mix_.isTonePlaying(); }

    // The next frames of sound, as the audio thread would render them.
    std::vector<float> pull(std::size_t frames);

    // Makes the next starts fail, as with no output device.
    void setStartFails(bool fails) { startFails_ = fails; }
    // The output went away: the engine stops without being asked.
    void loseOutput() { running_ = false; }

    int startCount() const { return startCount_; }
    int stopCount() const { return stopCount_; }
    // Tones asked for, in order.
    const std::vector<ToneId>& playedTones() const { return playedTones_; }
    // The samples a tone was made of.
    const std::vector<float>& toneSamples(ToneId tone) const { return madeTones_.at(tone.index); }

private:
    AudioMix mix_;
    double sampleRate_;
    bool running_ = false;
    bool startFails_ = false;
    int startCount_ = 0;
    int stopCount_ = 0;
    std::vector<ToneId> playedTones_;
    std::vector<std::vector<float>> madeTones_;  // by tone index
};

}  // namespace ventaro
