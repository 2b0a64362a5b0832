// Encoding and decoding the binary form of a two-hour session trace (10 points a second), in
// bytes per second of that form, and as a fraction of memcpy of those bytes (ofMemcpy).
#include <cstdint>

#include <benchmark/benchmark.h>

#include "MemcpyBaseline.h"
#include "TwoHourTrace.h"

#include "VentaroCore/SessionTrace.h"

namespace {

using ventaro::SessionTrace;

void encodeTwoHourTrace(benchmark::State& state) {
    const SessionTrace trace = bench::twoHourTrace();
    const std::size_t traceBytes = trace.points.size() * SessionTrace::bytesPerPoint;
    const bench::LoopClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(trace.data());
    const double seconds = clock.seconds();
    const auto bytes = state.iterations() * static_cast<std::int64_t>(traceBytes);
    state.SetBytesProcessed(bytes);
    bench::reportOfMemcpy(state, static_cast<double>(bytes), seconds, traceBytes);
}
BENCHMARK(encodeTwoHourTrace)->Unit(benchmark::kMicrosecond)->UseRealTime();

void decodeTwoHourTrace(benchmark::State& state) {
    const auto data = bench::twoHourTrace().data();
    const bench::LoopClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(SessionTrace::fromData(data, 0.1));
    const double seconds = clock.seconds();
    const auto bytes = state.iterations() * static_cast<std::int64_t>(data.size());
    state.SetBytesProcessed(bytes);
    bench::reportOfMemcpy(state, static_cast<double>(bytes), seconds, data.size());
}
BENCHMARK(decodeTwoHourTrace)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
