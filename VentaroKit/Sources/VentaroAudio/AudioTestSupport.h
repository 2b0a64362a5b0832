#pragma once

// Helpers for the tests that play real sound through the audio server.

#include <filesystem>
#include <functional>
#include <span>

namespace ventaro {

// Whether an audio output can be reached. Tests that need one skip without it.
bool audioServerReachable();

// Runs the event loop until done() holds or timeoutMs passes; returns done().
bool runEventsUntil(const std::function<bool()>& done, int timeoutMs);

// Writes a mono 16-bit PCM WAV file.
void writeWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate);

}  // namespace ventaro
