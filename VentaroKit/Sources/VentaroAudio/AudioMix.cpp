/*
 * Passes tone commands to the audio thread as a single atomic word holding a generation and a tone
 * index. render() compares that word with the last one it saw, starts or drops a tone when it
 * differs, and stores the same word in toneFinished_ at the tone's end. isTonePlaying() needs only
 * to compare the two words.
 */
#include "VentaroAudio/AudioMix.h"

#include <algorithm>
#include <utility>

namespace ventaro {

// A lock behind either atomic could make the audio thread wait for the main thread.
static_assert(std::atomic<float>::is_always_lock_free);
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

AudioMix::AudioMix(MusicRender music) : music_(std::move(music)) {}

void AudioMix::setMusicVolume(float volume) {
    musicVolume_.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

float AudioMix::musicVolume() const { return musicVolume_.load(std::memory_order_relaxed); }

std::optional<ToneId> AudioMix::makeTone(std::span<const float> samples) {
    if (samples.empty() || toneCount_ == toneCapacity) return std::nullopt;
    // The slot has never been handed out, so the audio thread cannot be reading it.
    tones_[toneCount_].assign(samples.begin(), samples.end());
    return ToneId{static_cast<std::uint8_t>(toneCount_++)};
}

void AudioMix::playTone(ToneId tone) {
    if (tone.index >= toneCount_) return;
    // The release pairs with the acquire in render(), which makes the samples written by
    // makeTone() visible there. The first request for tone 2 is 0x102, the next 0x202, so a replay
    // differs from its predecessor.
    toneRequest_.store((++generation_ << 8) | tone.index, std::memory_order_release);
}

void AudioMix::stopTone() {
    toneRequest_.store((++generation_ << 8) | noTone, std::memory_order_release);
}

bool AudioMix::isTonePlaying() const {
    const std::uint64_t request = toneRequest_.load(std::memory_order_relaxed);
    return (request & 0xff) != noTone && toneFinished_.load(std::memory_order_relaxed) != request;
}

void AudioMix::render(std::span<float> frames) noexcept {
    if (music_) {
        music_(frames);
    } else {
        std::fill(frames.begin(), frames.end(), 0.0f);
    }
    const float volume = musicVolume_.load(std::memory_order_relaxed);
    // Scaled before the tone is added, so the music volume leaves tones untouched.
    for (float& sample : frames) sample *= volume;

    const std::uint64_t request = toneRequest_.load(std::memory_order_acquire);
    if (request != seenRequest_) {
        seenRequest_ = request;
        const std::uint64_t index = request & 0xff;
        tone_ = index == noTone ? nullptr : &tones_[index];
        tonePosition_ = 0;
    }
    if (tone_ == nullptr) return;
    // A tone may span several calls: 3 samples with 2 frames per call give 2, then 1.
    const std::size_t count = std::min(frames.size(), tone_->size() - tonePosition_);
    for (std::size_t i = 0; i < count; ++i) frames[i] += (*tone_)[tonePosition_ + i];
    tonePosition_ += count;
    if (tonePosition_ == tone_->size()) {
        tone_ = nullptr;
        // Stores the request read above, so a newer one that arrived during this call still counts
        // as playing.
        toneFinished_.store(request, std::memory_order_relaxed);
    }
}

}  // namespace ventaro
