// The history file of a large history: 5,000 ten-minute training sessions, each with its pressure
// trace (10 points a second, 12 bytes a point), breath log, heart-rate and SpO₂ traces and
// phases. Bytes per second are bytes of the file; "ofGoal" is that rate over the goal of 150 MB/s
// (1 or more: met); "peakMB" is the process's peak resident memory during one run (inputs
// included) and "peak/file" that peak over the file's size (the export's goal: under 3). The
// same is measured for ten years of daily history, as an export and a sync carry it.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "PeakMemory.h"
#include "StoreFolder.h"
#include "TenYearsHistory.h"

#include "VentaroCore/SessionTrace.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"

namespace {

using namespace ventaro;

constexpr int sessionCount = 5'000;
constexpr int sessionSeconds = 600;

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes vitalTrace(double base, double swing) {
    std::string text = "[";
    for (int second = 0; second < sessionSeconds; ++second) {
        if (second > 0) text += ',';
        text += "{\"time\":" + std::to_string(second) +
                ",\"value\":" + std::to_string(std::lround(base + swing * std::sin(second * 0.05))) + "}";
    }
    return bytesOf(text + "]");
}

HistoryArchive::Training session(int index) {
    static const Bytes trace = [] {
        SessionTrace tenMinutes = SessionTrace::withRate(10);
        for (int i = 0; i < sessionSeconds * 10; ++i) {
            const double time = i * 0.1;
            tenMinutes.points.push_back({time, 30 * std::sin(time * 1.3), 1.5 * std::cos(time * 1.3)});
        }
        return tenMinutes.data();
    }();
    static const Bytes breaths = [] {
        std::string text = "[";
        for (int i = 0; i < 60; ++i)
            text += std::string(i > 0 ? "," : "") + "{\"direction\":\"" + (i % 2 != 0 ? "out" : "in") +
                    "\",\"start\":" + std::to_string(i * 10.0) +
                    ",\"duration\":4.75,\"volume\":2.125,\"peakPressure\":31.5,\"peakFlow\":1.625,\"work\":0."
                    "875}";
        return bytesOf(text + "]");
    }();
    static const Bytes heartRate = vitalTrace(64, 8);
    static const Bytes oxygen = vitalTrace(97, 1);
    static const Bytes phases = bytesOf(
        R"([{"start":0,"end":300,"text":"Breathe in slowly","ventilation":"normal","direction":"in","round":1},)"
        R"({"start":300,"end":600,"text":"Breathe out","ventilation":"normal","direction":"out","round":1}])");
    HistoryArchive::Training entry =
        TrainingRecord(Date{8e8 + index * 86400.0}, 1000001 + index % 40, "Box breathing", "intermediate",
                       sessionSeconds, 0.85, 72, 14.2, 61.5, 58, DialSetting{"C", "4"})
            .backingData();
    entry.breathData = breaths;
    entry.traceData = trace;
    entry.heartRateData = heartRate;
    entry.oxygenData = oxygen;
    entry.phaseData = phases;
    return entry;
}

HistoryArchive largeHistory() {
    HistoryArchive archive;
    archive.exported = Date{8e8 + sessionCount * 86400.0};
    for (int i = 0; i < sessionCount; ++i) archive.training.push_back(session(i));
    return archive;
}

constexpr double goalBytesPerSecond = 150e6;

// The time of every run together, in seconds.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

void reportSizes(benchmark::State& state, std::size_t fileBytes, std::int64_t peak, const Stopwatch& runs) {
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(fileBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["ofGoal"] = bytes / runs.seconds() / goalBytesPerSecond;
    state.counters["fileMB"] = static_cast<double>(fileBytes) / 1e6;
    state.counters["peakMB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak/file"] = static_cast<double>(peak) / static_cast<double>(fileBytes);
}

void encodeHistoryFile(benchmark::State& state) {
    const HistoryArchive archive = largeHistory();
    std::size_t fileBytes = 0;
    std::int64_t peak = 0;
    const Stopwatch runs;
    for (auto _ : state) {
        resetPeakResident();
        const std::string file = archive.encoded();
        fileBytes = file.size();
        peak = std::max(peak, peakResidentBytes());
    }
    reportSizes(state, fileBytes, peak, runs);
}
BENCHMARK(encodeHistoryFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Decodes the file again and again; every run must give `sessions` training sessions.
void measureDecode(benchmark::State& state, const std::string& file, std::size_t sessions) {
    std::int64_t peak = 0;
    const Stopwatch runs;
    for (auto _ : state) {
        resetPeakResident();
        const HistoryArchive archive = HistoryArchive::decode(file);
        if (archive.training.size() != sessions) state.SkipWithError("sessions missing");
        peak = std::max(peak, peakResidentBytes());
    }
    reportSizes(state, file.size(), peak, runs);
}

// The whole export: every record that `fill` saved read back from a store file, then encoded.
void measureExport(benchmark::State& state, const std::function<void(ModelContext&)>& fill) {
    const StoreFolder folder;
    {
        ModelContainer container = openStore(folder.file());
        fill(container.mainContext());
    }
    std::size_t fileBytes = 0;
    std::int64_t peak = 0;
    const Stopwatch runs;
    for (auto _ : state) {
        resetPeakResident();
        ModelContainer container = openStore(folder.file());
        const std::string file = HistoryArchive::snapshot(container.mainContext(), Date{}).encoded();
        fileBytes = file.size();
        peak = std::max(peak, peakResidentBytes());
    }
    reportSizes(state, fileBytes, peak, runs);
}

void decodeHistoryFile(benchmark::State& state) {
    measureDecode(state, largeHistory().encoded(), sessionCount);
}
BENCHMARK(decodeHistoryFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void exportHistoryFromStore(benchmark::State& state) {
    measureExport(state, [](ModelContext& context) {
        for (int i = 0; i < sessionCount; ++i) context.insert(std::make_shared<TrainingRecord>(session(i)));
        context.save();
    });
}
BENCHMARK(exportHistoryFromStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void exportTenYearsFromStore(benchmark::State& state) {
    measureExport(state, [](ModelContext& context) { tenYears::history(false).importRecords(context, 0); });
}
BENCHMARK(exportTenYearsFromStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void decodeTenYears(benchmark::State& state) {
    measureDecode(state, tenYears::history(false).encoded(), tenYears::days);
}
BENCHMARK(decodeTenYears)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
