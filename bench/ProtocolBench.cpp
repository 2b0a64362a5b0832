// Packet parsing cost per packet, for each trainer generation.
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "VentaroCore/VentaroProtocol.h"

namespace P = ventaro::VentaroProtocol;

static void parsePressureV1(benchmark::State& state) {
    // The value's bytes come middle, high, low after the flags: 0x0186A0 is 100000 hundredths, or
    // 1000 hPa.
    const std::array<std::uint8_t, 5> packet = {0x11, 0x86, 0x01, 0xA0, 0x00};
    for (auto _ : state) benchmark::DoNotOptimize(P::parsePressureV1(packet));
}
BENCHMARK(parsePressureV1);

static void parseRawSampleV2(benchmark::State& state) {
    // Two little-endian 32-bit values, raw pressure 1 and raw temperature 2, then two more bytes.
    const std::array<std::uint8_t, 10> packet = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0};
    for (auto _ : state) benchmark::DoNotOptimize(P::parseRawSampleV2(packet));
}
BENCHMARK(parseRawSampleV2);
