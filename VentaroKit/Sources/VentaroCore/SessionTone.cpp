/*
 * Synthesises each signal by adding enveloped sine notes into a block. The kind selects pitches,
 * length and gain; a single tick is rendered directly, while several notes are rendered one by one
 * and added at their start offsets. The block is sized from the latest start, except for the end
 * chord, which sets its own size. A length that gives no usable sample count becomes 0, so a bad
 * rate yields an empty block.
 */
#include "VentaroCore/SessionTone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double attackSeconds = 0.008;

// Seconds × rate as a whole number of samples; nothing for a value that is not a usable count.
std::size_t sampleCount(double seconds, double sampleRate) {
    return checkedCast<std::size_t>(seconds * sampleRate).value_or(0);
}

}  // namespace

std::vector<float> SessionTone::samples(double sampleRate) const {
    switch (kind_) {
        case Kind::countdown:
            return note(last_ ? 1046.5 : 784, 0.14, 0.5, sampleRate);
        case Kind::end: {
            // The last note ends at 0.36 + 1.2 = 1.56 s, so the fixed block of 1.6 s closes with
            // 0.04 s of silence.
            constexpr std::array<Note, 3> chord = {{{523.25, 0}, {659.25, 0.18}, {783.99, 0.36}}};
            return mix(chord, 1.2, 0.3, sampleRate, sampleCount(1.6, sampleRate));
        }
        case Kind::trainerLost: {
            constexpr std::array<Note, 2> falling = {{{880, 0}, {587.33, 0.22}}};
            return notes(falling, 0.5, 0.7, sampleRate);
        }
        case Kind::trainerBack: {
            constexpr std::array<Note, 2> rising = {{{587.33, 0}, {880, 0.18}}};
            return notes(rising, 0.4, 0.5, sampleRate);
        }
    }
    return {};
}

std::vector<float> SessionTone::note(double frequency, double length, double gain, double sampleRate) {
    const std::size_t n = sampleCount(length, sampleRate);
    std::vector<float> out(n);
    for (std::size_t j = 0; j < n; ++j) {
        const double position = static_cast<double>(j);
        const double t = position / sampleRate;
        // Climbs linearly from 0 at the first sample to 1 after 8 ms, which is 384 samples at 48
        // kHz, and stays there.
        const double attack = std::min(position / (sampleRate * attackSeconds), 1.0);
        // Runs from 1 down to 1/n at the last sample. No division by zero can happen, since the
        // loop does not run when n is 0.
        const double fade = 1 - position / static_cast<double>(n);
        const double decay = fade * fade;
        const double wave = std::sin(twoPi * frequency * t) + 0.25 * std::sin(twoPi * 2 * frequency * t);
        // The two sines together reach at most 1 + 0.25, so dividing by 1.25 keeps the note within
        // ±gain.
        out[j] = static_cast<float>(attack * decay * gain * wave / 1.25);
    }
    return out;
}

std::vector<float> SessionTone::notes(std::span<const Note> notes, double length, double gain,
                                      double sampleRate) {
    // Seeded with the first start and not with 0, so a block whose notes all start early is
    // shortened to match. Without notes the block is one silent note length.
    double lastStart = notes.empty() ? 0 : notes.front().start;
    for (const Note& n : notes) lastStart = std::max(lastStart, n.start);
    return mix(notes, length, gain, sampleRate, sampleCount(lastStart + length, sampleRate));
}

std::vector<float> SessionTone::mix(std::span<const Note> notes, double length, double gain,
                                    double sampleRate, std::size_t blockSize) {
    std::vector<float> block(blockSize, 0.0f);
    for (const Note& n : notes) {
        const std::int64_t size = static_cast<std::int64_t>(blockSize);
        const std::optional<std::int64_t> offset = checkedCast<std::int64_t>(n.start * sampleRate);
        // A start that has no sample position, such as not-a-number, skips its note, and so does
        // one at or past the end, before any rendering is spent on it.
        if (!offset || *offset >= size) continue;
        const std::vector<float> samples = note(n.frequency, length, gain, sampleRate);
        // Positions before the block (a negative start) are dropped like those past its end.
        const std::int64_t from = std::clamp<std::int64_t>(*offset, 0, size);
        // With an offset of -50 and a note of 100 samples, the block's positions 0 to 49 receive
        // the note's samples 50 to 99.
        const std::int64_t to =
            std::clamp<std::int64_t>(*offset + static_cast<std::int64_t>(samples.size()), 0, size);
        for (std::int64_t at = from; at < to; ++at)
            block[static_cast<std::size_t>(at)] += samples[static_cast<std::size_t>(at - *offset)];
    }
    return block;
}

}  // namespace ventaro
