/*
 * Mixes music and tones into a buffer when a test pulls them, and records starts, stops and tones
 * for checking. Starting and stopping never gate pull, which renders even while the engine is not
 * running.
 */
#include "VentaroAudio/ScriptedAudioEngine.h"

#include <algorithm>
#include <utility>

namespace ventaro {

ScriptedAudioEngine::ScriptedAudioEngine(MusicRender music, double sampleRate)
    : mix_(std::move(music)), sampleRate_(sampleRate) {}

bool ScriptedAudioEngine::start() {
    ++startCount_;
    // A failed start also clears the flag of an engine that was running.
    running_ = !startFails_;
    return running_;
}

void ScriptedAudioEngine::stop() {
    ++stopCount_;
    running_ = false;
    mix_.stopTone();
}

std::optional<ToneId> ScriptedAudioEngine::makeTone(std::span<const float> samples) {
    const std::optional<ToneId> tone = mix_.makeTone(samples);
    if (tone) {
        // Grows only: index 2 makes three entries, and a later index 0 keeps three.
        madeTones_.resize(std::max<std::size_t>(madeTones_.size(), tone->index + 1u));
        madeTones_[tone->index].assign(samples.begin(), samples.end());
    }
    return tone;
}

void ScriptedAudioEngine::playTone(ToneId tone) {
    playedTones_.push_back(tone);
    mix_.playTone(tone);
}

std::vector<float> ScriptedAudioEngine::pull(std::size_t frames) {
    std::vector<float> sound(frames);
    mix_.render(sound);
    return sound;
}

}  // namespace ventaro
