// One trainer reading through the session front end: packet → pressure → zero → flow, per
// firmware generation and pressure formula. Once the zero is found a reading must not touch the
// heap: every allocation in this program is counted, and a steady-state benchmark that allocates
// fails.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "VentaroCore/FlowModel.h"
#include "VentaroCore/Ms5607Datasheet.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/PressureCalculator.h"
#include "VentaroCore/VentaroProtocol.h"
#include "VentaroCore/Zeroing.h"


namespace {

using namespace ventaro;
namespace P = VentaroProtocol;

constexpr std::size_t packetCount = 64;
const std::vector<std::uint16_t> calibration = {46372, 43981, 29059, 27842, 31553, 28165};
constexpr std::uint32_t restingRawPressure = 6239000;  // about 1000 hPa with these words
constexpr std::uint32_t rawTemperature = 8077636;

// Firmware-2 raw samples: 16 readings at rest for the zero, then breaths of about ±40 hPa.
std::array<std::array<std::uint8_t, 10>, packetCount> firmware2Packets() {
    std::array<std::array<std::uint8_t, 10>, packetCount> packets{};
    for (std::size_t i = 0; i < packetCount; ++i) {
        const double swing = i < 16 ? 0.0 : 90000.0 * std::sin(static_cast<double>(i) * 0.4);
        const auto d1 = *checkedRound<std::uint32_t>(restingRawPressure + swing);
        const std::uint32_t d2 = rawTemperature + static_cast<std::uint32_t>(i % 3);
        auto& b = packets[i];
        for (int k = 0; k < 4; ++k) {
            b[k] = static_cast<std::uint8_t>(d1 >> (8 * k));
            b[4 + k] = static_cast<std::uint8_t>(d2 >> (8 * k));
        }
        b[8] = static_cast<std::uint8_t>(i);
    }
    return packets;
}

// Firmware-1 pressure packets (flags 0x11): 1000 hPa at rest, then ±40 hPa.
std::array<std::array<std::uint8_t, 5>, packetCount> firmware1Packets() {
    std::array<std::array<std::uint8_t, 5>, packetCount> packets{};
    for (std::size_t i = 0; i < packetCount; ++i) {
        const double swing = i < 16 ? 0.0 : 4000.0 * std::sin(static_cast<double>(i) * 0.4);
        const auto raw = *checkedRound<std::uint32_t>(100000 + swing);  // hundredths of a hPa
        packets[i] = {0x11, static_cast<std::uint8_t>(raw >> 8), static_cast<std::uint8_t>(raw >> 16),
                      static_cast<std::uint8_t>(raw), 0x00};
    }
    return packets;
}

// What a session does with each reading: zero first, then convert.
class Pipeline {
public:
    Pipeline(std::string major, std::optional<std::string> name)
        : major_(std::move(major)), name_(std::move(name)) {}

    std::optional<BreathSample> take(double pressure, double time) {
        if (flow_) return flow_->sample(pressure, time);
        if (auto result = zeroing_.push(pressure))
            flow_.emplace(major_, name_, result->zero, DialSetting{"C", "3"});
        return std::nullopt;
    }
    bool isZeroed() const { return flow_.has_value(); }

private:
    std::string major_;
    std::optional<std::string> name_;
    Zeroing zeroing_ = Zeroing::forSession();
    std::optional<FlowModel> flow_;
};

// Feeds readings until zeroed (untimed), then times the zeroed readings and counts allocations.
// `pressureOf(i)` parses packet i and applies the formula.
template <class PressureOf>
void steadyState(benchmark::State& state, Pipeline pipeline, PressureOf pressureOf) {
    std::size_t i = 0;
    for (; !pipeline.isZeroed(); i = (i + 1) % packetCount) pipeline.take(pressureOf(i), 0);

    const std::size_t before = allocations();
    double time = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pipeline.take(pressureOf(i), time));
        i = (i + 1) % packetCount;
        time += 0.05;
    }
    const std::size_t allocated = allocations() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
    if (allocated != 0) state.SkipWithError("a zeroed reading allocated on the heap");
}

void firmware2Datasheet(benchmark::State& state) {
    const auto packets = firmware2Packets();
    steadyState(state, Pipeline("2", "Stride 2"), [&](std::size_t i) {
        const auto raw = P::parseRawSampleV2(packets[i]);
        return ms5607Datasheet(raw->rawPressure, raw->rawTemperature, calibration)->pressure;
    });
}
BENCHMARK(firmware2Datasheet);

void firmware2Legacy(benchmark::State& state) {
    const auto packets = firmware2Packets();
    auto calculator = *PressureCalculator::make(calibration, 0.3);
    steadyState(state, Pipeline("2", "Vexolind 3"), [&](std::size_t i) {
        const auto raw = P::parseRawSampleV2(packets[i]);
        return calculator.pressure(raw->rawPressure, raw->rawTemperature);
    });
}
BENCHMARK(firmware2Legacy);

void firmware1(benchmark::State& state) {
    const auto packets = firmware1Packets();
    steadyState(state, Pipeline("1", std::nullopt),
                [&](std::size_t i) { return *P::parsePressureV1(packets[i]); });
}
BENCHMARK(firmware1);

// The zero search itself, over a session's first ten readings at rest.
void zeroing(benchmark::State& state) {
    const auto packets = firmware2Packets();
    for (auto _ : state) {
        Zeroing search = Zeroing::forSession();
        for (std::size_t i = 0; i < 10; ++i) {
            const auto raw = P::parseRawSampleV2(packets[i]);
            benchmark::DoNotOptimize(
                search.push(ms5607Datasheet(raw->rawPressure, raw->rawTemperature, calibration)->pressure));
        }
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(zeroing);

}  // namespace
