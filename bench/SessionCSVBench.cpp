// Writing the trace table of a two-hour session (10 points a second), in bytes per second of the
// CSV text produced.
#include <cmath>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "VentaroCore/SessionCSV.h"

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

void traceTableOfTwoHours(benchmark::State& state) {
    const SessionTrace trace = twoHourTrace();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ventaro::SessionCSV::trace(trace);
        bytes += static_cast<std::int64_t>(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(traceTableOfTwoHours)->Unit(benchmark::kMillisecond);

}  // namespace
