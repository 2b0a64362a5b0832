#pragma once

// The short synthesised signals of a session as blocks of mono 32-bit samples: the countdown
// tick, the last tick, the end chord and the two trainer-connection signals. Every note rises
// over 8 ms and decays to silence, so blocks start and end without a click.

#include <cstddef>
#include <span>
#include <vector>

namespace ventaro {

class SessionTone {
public:
    enum class Kind { countdown, end, trainerLost, trainerBack };

    struct Note {
        double frequency = 0;  // Hz
        double start = 0;      // s into the block
    };

    static SessionTone countdown(bool last) { return {Kind::countdown, last}; }
    static SessionTone end() { return {Kind::end, false}; }
    static SessionTone trainerLost() { return {Kind::trainerLost, false}; }
    static SessionTone trainerBack() { return {Kind::trainerBack, false}; }

    Kind kind() const { return kind_; }
    bool isLast() const { return last_; }  // the final countdown tick

    friend bool operator==(const SessionTone&, const SessionTone&) = default;

    std::vector<float> samples(double sampleRate) const;

    // One note of length × sampleRate samples (truncated): a tone with a quarter-strength octave.
    static std::vector<float> note(double frequency, double length, double gain, double sampleRate);
    // The notes, each of the given length, mixed into a block that ends with the last of them.
    static std::vector<float> notes(std::span<const Note> notes, double length, double gain,
                                    double sampleRate);

private:
    SessionTone(Kind kind, bool last) : kind_(kind), last_(last) {}

    // Mixes into a block of blockSize samples; samples past its end are dropped.
    static std::vector<float> mix(std::span<const Note> notes, double length, double gain, double sampleRate,
                                  std::size_t blockSize);

    Kind kind_;
    bool last_;
};

}  // namespace ventaro
