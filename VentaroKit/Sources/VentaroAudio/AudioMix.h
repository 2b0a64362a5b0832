#pragma once

// The sound of an audio engine, one mono stream: the music source scaled by the music volume, plus
// the tone being played. render() runs on the audio thread; everything else runs on the main
// thread. They meet only through atomics and tone buffers that never change once published, so
// rendering never allocates, locks or frees.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ventaro {

// Fills the given frames with the next music samples. Called on the audio thread: it must not
// allocate, lock or block.
using MusicRender = std::function<void(std::span<float> frames)>;

// A tone buffer made by the engine, valid for the engine's life.
struct ToneId {
    std::uint8_t index = 0;
    friend bool operator==(ToneId, ToneId) = default;
};

class AudioMix {
public:
    // How many tone buffers one engine keeps.
    static constexpr std::size_t toneCapacity = 16;

    explicit AudioMix(MusicRender music);

    // Main thread.
    void setMusicVolume(float volume);
    float musicVolume() const;
    // Copies samples into a new buffer. Absent when the engine holds toneCapacity buffers or the
    // tone is empty.
    std::optional<ToneId> makeTone(std::span<const float> samples);
    // Plays the tone from its start, cutting off the one playing.
    void playTone(ToneId tone);
    void stopTone();
    // Any thread.
    bool isTonePlaying() const;

    // Audio thread: writes the next frames.
    void render(std::span<float> frames) noexcept;

private:
    static constexpr std::uint64_t noTone = 0xff;

    MusicRender music_;
    std::atomic<float> musicVolume_{0.0f};

    std::array<std::vector<float>, toneCapacity> tones_;
    std::size_t toneCount_ = 0;  // main thread's count; published by the release in playTone
    // Generation in the high bits (so replaying the same tone restarts it), tone index or noTone
    // in the low byte.
    std::atomic<std::uint64_t> toneRequest_{noTone};
    std::uint64_t generation_ = 0;
    // The last request whose tone the audio thread played to its end.
    std::atomic<std::uint64_t> toneFinished_{noTone};

    // Audio thread only.
    std::uint64_t seenRequest_ = noTone;
    const std::vector<float>* tone_ = nullptr;
    std::size_t tonePosition_ = 0;
};

}  // namespace ventaro
