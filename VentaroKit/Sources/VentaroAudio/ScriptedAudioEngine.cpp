#include "VentaroAudio/ScriptedAudioEngine.h"

#include <utility>

namespace ventaro {

ScriptedAudioEngine::ScriptedAudioEngine(MusicRender music, double sampleRate)
    : mix_(std::move(music)), sampleRate_(sampleRate) {}

bool ScriptedAudioEngine::start() {
    ++startCount_;
    running_ = !startFails_;
    return running_;
}

void ScriptedAudioEngine::stop() {
    ++stopCount_;
    running_ = false;
    mix_.stopTone();
}

std::optional<ToneId> ScriptedAudioEngine::makeTone(std::span<const float> samples) {
    return mix_.makeTone(samples);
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
