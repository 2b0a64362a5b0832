// Encoding and decoding the binary form of a two-hour session trace (10 points a second), in
// bytes per second of that form.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "TwoHourTrace.h"

#include "VentaroCore/SessionTrace.h"

namespace {

using ventaro::SessionTrace;

void encodeTwoHourTrace(benchmark::State& state) {
    const SessionTrace trace = bench::twoHourTrace();
    for (auto _ : state) benchmark::DoNotOptimize(trace.data());
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(trace.points.size() * SessionTrace::bytesPerPoint));
}
BENCHMARK(encodeTwoHourTrace)->Unit(benchmark::kMicrosecond);

void decodeTwoHourTrace(benchmark::State& state) {
    const auto bytes = bench::twoHourTrace().data();
    for (auto _ : state) benchmark::DoNotOptimize(SessionTrace::fromData(bytes, 0.1));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(decodeTwoHourTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
