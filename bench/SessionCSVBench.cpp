// Writing the trace table of a two-hour session (10 points a second), in bytes per second of the
// CSV text produced, and as a fraction of memcpy of those bytes (ofMemcpy).
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "MemcpyBaseline.h"
#include "TwoHourTrace.h"

#include "VentaroCore/SessionCSV.h"

namespace {

using ventaro::SessionTrace;

void traceTableOfTwoHours(benchmark::State& state) {
    const SessionTrace trace = bench::twoHourTrace();
    std::int64_t bytes = 0;
    std::size_t tableBytes = 0;
    const bench::LoopClock clock;
    for (auto _ : state) {
        const std::string text = ventaro::SessionCSV::trace(trace);
        tableBytes = text.size();
        bytes += static_cast<std::int64_t>(tableBytes);
        benchmark::DoNotOptimize(text.data());
    }
    const double seconds = clock.seconds();
    state.SetBytesProcessed(bytes);
    bench::reportOfMemcpy(state, static_cast<double>(bytes), seconds, tableBytes);
}
BENCHMARK(traceTableOfTwoHours)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
