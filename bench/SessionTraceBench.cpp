// Encoding and decoding the binary form of a two-hour session trace (10 points a second), in
// bytes per second of that form.
#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "VentaroCore/SessionTrace.h"

namespace {

using ventaro::SessionTrace;

SessionTrace twoHourTrace() {
    SessionTrace trace = SessionTrace::withRate(10);
    constexpr int points = 2 * 60 * 60 * 10;
    trace.points.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double time = i * 0.1;
        trace.points.push_back({time, 30 * std::sin(time * 1.3), 1.5 * std::cos(time * 1.3)});
    }
    return trace;
}

void encodeTwoHourTrace(benchmark::State& state) {
    const SessionTrace trace = twoHourTrace();
    for (auto _ : state) benchmark::DoNotOptimize(trace.data());
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(trace.points.size() * SessionTrace::bytesPerPoint));
}
BENCHMARK(encodeTwoHourTrace)->Unit(benchmark::kMicrosecond);

void decodeTwoHourTrace(benchmark::State& state) {
    const auto bytes = twoHourTrace().data();
    for (auto _ : state) benchmark::DoNotOptimize(SessionTrace::fromData(bytes, 0.1));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(decodeTwoHourTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
