// Speed of the synthesised session sound as a multiple of real time, and the heap allocations it
// makes. The ambient pad renders on the audio thread and must reach at least 500 times real time
// with no allocation at all; the tones are computed once per sample rate on the main thread, so
// their only allocations are the blocks they return.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "VentaroCore/AmbientPad.h"
#include "VentaroCore/SessionTone.h"


namespace {

using namespace ventaro;

constexpr std::size_t bufferFrames = 512;  // a typical render callback at 48 kHz

// Audio seconds rendered per second of running: the multiple of real time.
void reportSpeed(benchmark::State& state, std::size_t samples, double sampleRate, std::size_t allocated) {
    state.SetItemsProcessed(static_cast<std::int64_t>(samples));
    state.counters["xRealTime"] =
        benchmark::Counter(static_cast<double>(samples) / sampleRate, benchmark::Counter::kIsRate);
    state.counters["allocsPerSample"] = static_cast<double>(allocated) / static_cast<double>(samples);
}

// Renders one callback buffer after another from a pad that keeps running, as the engine does.
void ambientPad(benchmark::State& state) {
    const auto sampleRate = static_cast<double>(state.range(0));
    AmbientPad pad(sampleRate);
    std::vector<float> buffer(bufferFrames);
    std::size_t samples = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations();
        pad.render(buffer);
        allocated += allocations() - before;
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        samples += buffer.size();
    }
    reportSpeed(state, samples, sampleRate, allocated);
    if (allocated != 0) state.SkipWithError("the pad allocated while rendering");
}
BENCHMARK(ambientPad)->Arg(44100)->Arg(48000);

// One whole tone per iteration at 48 kHz.
void sessionTone(benchmark::State& state, SessionTone tone) {
    constexpr double sampleRate = 48000;
    std::size_t samples = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations();
        const std::vector<float> block = tone.samples(sampleRate);
        allocated += allocations() - before;
        benchmark::DoNotOptimize(block.data());
        samples += block.size();
    }
    reportSpeed(state, samples, sampleRate, allocated);
    state.counters["allocsPerTone"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(sessionTone, countdown, SessionTone::countdown(false));
BENCHMARK_CAPTURE(sessionTone, lastCountdown, SessionTone::countdown(true));
BENCHMARK_CAPTURE(sessionTone, end, SessionTone::end());
BENCHMARK_CAPTURE(sessionTone, trainerLost, SessionTone::trainerLost());
BENCHMARK_CAPTURE(sessionTone, trainerBack, SessionTone::trainerBack());

}  // namespace
