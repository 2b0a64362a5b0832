/*
 * Lets a test wait for real audio events without blocking them, and gives it sound files to play.
 * The waiting helper runs a nested Qt event loop, so timers and signals on the calling thread keep
 * being delivered. The WAV writer builds the whole file in memory through the put() overloads and
 * then writes it in one go.
 */
#include "VentaroAudio/AudioTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace ventaro {
namespace {

// Appends the low byte first, as WAV requires, whatever the byte order of the machine: 0x0102
// becomes 02 01.
template <class T>
void put(std::vector<char>& bytes, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff));
}

// Copies exactly four characters without the terminator, so text must have at least four.
void put(std::vector<char>& bytes, const char* text) { bytes.insert(bytes.end(), text, text + 4); }

}  // namespace

bool audioServerReachable() { return !QMediaDevices::defaultAudioOutput().isNull(); }

bool runEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    // The condition is polled every 5 ms, so done() is called many times and should be cheap.
    check.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // The loop is skipped when the condition already holds, since it would otherwise run until the
    // first poll.
    if (!done()) loop.exec();
    return done();
}

void writeWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> bytes;
    put(bytes, "RIFF");
    // The size counts what follows this field: 36 bytes of headers plus the data. Three samples
    // take 6 bytes, giving 42.
    put(bytes, std::uint32_t{36} + dataSize);
    put(bytes, "WAVE");
    put(bytes, "fmt ");
    put(bytes, std::uint32_t{16});
    put(bytes, std::uint16_t{1});  // PCM
    put(bytes, std::uint16_t{1});  // mono
    put(bytes, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, at two bytes per mono sample: 44100 gives 88200.
    put(bytes, static_cast<std::uint32_t>(sampleRate * 2));
    put(bytes, std::uint16_t{2});
    put(bytes, std::uint16_t{16});
    put(bytes, "data");
    put(bytes, dataSize);
    for (const float sample : samples)
        put(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("Could not write " + file.string());
}

}  // namespace ventaro

// The leak checker of the sanitizer builds asks for this. libpulse keeps a few blocks of its
// connection until the process exits (with or without a server); they are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }
