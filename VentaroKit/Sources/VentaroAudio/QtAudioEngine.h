#pragma once

// The audio engine on Qt Multimedia: a pull-mode audio sink that lives on its own thread and asks
// the mix for sound there, so the music never waits for the main thread. Each start opens the
// current default output; without an audio server start fails and the engine stays silent.

#include <atomic>
#include <memory>

#include <QThread>

#include "VentaroAudio/AudioEngine.h"

namespace ventaro {

class QtAudioEngine final : public AudioEngine {
public:
    // The sample rate is the default output's own, or 44100 Hz when it has none.
    explicit QtAudioEngine(MusicRender music);
    ~QtAudioEngine() override;

    double sampleRate() const override { return sampleRate_; }
    bool start() override;
    void stop() override;
    bool isRunning() const override { return running_.load(); }
    void setMusicVolume(float volume) override { mix_.setMusicVolume(volume); }
    float musicVolume() const override { return mix_.musicVolume(); }
    std::optional<ToneId> makeTone(std::span<const float> samples) override;
    void playTone(ToneId tone) override { mix_.playTone(tone); }
    bool isTonePlaying() const override { return mix_.isTonePlaying(); }

private:
    class Output;

    AudioMix mix_;
    double sampleRate_;
    std::atomic<bool> running_{false};
    QThread thread_;
    Output* output_;  // lives on thread_
};

}  // namespace ventaro
