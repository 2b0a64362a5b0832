// Cost of one trainer sample through the live lung state and the breath pacer, and how many heap
// allocations a sample causes. Each iteration runs a ten-minute session of sine-like breathing at
// the 20 ms sample period; only the samples count, not setting the session up.
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/LungState.h"


namespace {

using namespace ventaro;

constexpr double step = 20;                                  // ms
constexpr std::size_t sessionSamples = 10 * 60 * 1000 / 20;  // ten minutes
constexpr double period = 4000;                              // ms per breath in and out

struct Sample {
    double flow;
    double pressure;
};

// One breath cycle, computed ahead so that the loop measures only the update.
std::vector<Sample> breathCycle() {
    std::vector<Sample> cycle;
    for (double time = 0; time < period; time += step) {
        const double s = std::sin(2 * std::numbers::pi * (time + step / 2) / period);
        cycle.push_back({0.6 * s, -45 * s});
    }
    return cycle;
}

template <class Session>
void runSessions(benchmark::State& state, const Session& fresh) {
    const std::vector<Sample> cycle = breathCycle();
    std::size_t samples = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        Session session = fresh;
        const std::size_t before = allocations();
        for (std::size_t i = 0; i < sessionSamples; ++i) {
            const Sample& sample = cycle[i % cycle.size()];
            session.update(sample.flow, sample.pressure, static_cast<double>(i) * step);
        }
        allocated += allocations() - before;
        samples += sessionSamples;
        benchmark::DoNotOptimize(&session);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(samples));
    state.counters["timePerSample"] = benchmark::Counter(
        static_cast<double>(samples), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocsPerSample"] = static_cast<double>(allocated) / static_cast<double>(samples);
}

Exercise::Segment segment(Exercise::Ventilation ventilation, Exercise::Direction direction) {
    Exercise::Segment segment;
    segment.ventilation = ventilation;
    segment.direction = direction;
    return segment;
}

// Breathing in and out for two seconds each, judged by direction.
Exercise timedBreaths() {
    Exercise::Segment in = segment(Exercise::Ventilation::normal, Exercise::Direction::in);
    Exercise::Segment out = segment(Exercise::Ventilation::normal, Exercise::Direction::out);
    in.durationMs = out.durationMs = PerLevel<std::int64_t>(2000);
    Exercise exercise;
    exercise.patterns = {{std::nullopt, {in, out}}};
    return exercise;
}

// One breath out, then one breath in to a pressure target: each breath is judged when it turns.
Exercise pressureBreaths() {
    Exercise::Segment out = segment(Exercise::Ventilation::pressureLevel, Exercise::Direction::out);
    Exercise::Segment in = segment(Exercise::Ventilation::pressureLevel, Exercise::Direction::in);
    out.count = in.count = PerLevel<std::int64_t>(1);
    in.intensity = PerLevel<double>(0.5);
    Exercise exercise;
    exercise.patterns = {{std::nullopt, {out, in}}};
    return exercise;
}

void lungState(benchmark::State& state) {
    runSessions(state, LungState(4000, 80, 100));
}
BENCHMARK(lungState);

void breathPacer(benchmark::State& state, const Exercise& exercise) {
    runSessions(state,
                BreathPacer(exercise, TrainingLevel::intermediate, 3'600'000, LungState(4000, 80, 100)));
}
BENCHMARK_CAPTURE(breathPacer, timedBreaths, timedBreaths());
BENCHMARK_CAPTURE(breathPacer, pressureBreaths, pressureBreaths());

}  // namespace
