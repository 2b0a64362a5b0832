#pragma once

// A running sound output for one session: generated music, pulled on the audio thread through its
// own volume, and a tone channel that plays one buffer at a time. Used on the main thread.
// QtAudioEngine plays through Qt Multimedia; ScriptedAudioEngine is rendered by tests.

#include <optional>
#include <span>

#include "VentaroAudio/AudioMix.h"

namespace ventaro {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Samples per second of the music and the tones, mono.
    virtual double sampleRate() const = 0;

    // Starts pulling sound; false when the output could not be opened (nothing is played then).
    virtual bool start() = 0;
    // Stops the output and the tone playing; the music source, the volume and the tone buffers
    // are kept.
    virtual void stop() = 0;
    // False after stop, after a failed start, and when the output went away.
    virtual bool isRunning() const = 0;

    // 0…1, applied by the audio thread from its next frames on.
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;

    // A tone buffer at sampleRate() for playTone; absent when it cannot be made.
    virtual std::optional<ToneId> makeTone(std::span<const float> samples) = 0;
    // Plays the tone from its start, cutting off the one playing; heard while the engine runs.
    virtual void playTone(ToneId tone) = 0;
    virtual bool isTonePlaying() const = 0;
};

}  // namespace ventaro
