// Writing the trace table of a two-hour session (10 points a second), in bytes per second of the
// CSV text produced.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "TwoHourTrace.h"

#include "VentaroCore/SessionCSV.h"

namespace {

using ventaro::SessionTrace;

void traceTableOfTwoHours(benchmark::State& state) {
    const SessionTrace trace = bench::twoHourTrace();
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
