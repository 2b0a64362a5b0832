// Importing ten years of daily history (3,650 training sessions with ten-minute pressure traces,
// plus lung, apnea and TIRE tests) into a store that already holds every other day of it. Items
// are the file's records; bytes are those of the history file they came from.
#include <cmath>
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "StoreFolder.h"

#include "VentaroCore/SessionTrace.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"

namespace {

using namespace ventaro;

constexpr int days = 3'650;
constexpr double day = 86'400;

Bytes tenMinuteTrace() {
    SessionTrace trace = SessionTrace::withRate(10);
    for (int i = 0; i < 600 * 10; ++i) {
        const double time = i * 0.1;
        trace.points.push_back({time, 30 * std::sin(time * 1.3), 1.5 * std::cos(time * 1.3)});
    }
    return trace.data();
}

// Every day's session; a lung and a TIRE test each month, an apnea test each week. `everyOther`
// keeps the even days only.
HistoryArchive tenYears(bool everyOther) {
    const Bytes trace = tenMinuteTrace();
    HistoryArchive archive;
    for (int d = 0; d < days; d += everyOther ? 2 : 1) {
        const Date date{7e8 + d * day};
        HistoryArchive::Training training =
            TrainingRecord(date, 1000001 + d % 40, "Box breathing", "intermediate", 600, 0.85, 72, 14.2, 61.5,
                           58, DialSetting{"C", "4"})
                .backingData();
        training.traceData = trace;
        archive.training.push_back(std::move(training));
        if (d % 30 == 0) {
            archive.lungTests.push_back(LungTestRecord(date + 60, 4.5, 95, 120, 7.5, 9.5, 40).backingData());
            HistoryArchive::TIRE tire = TIRERecord(date + 120, {}).backingData();
            tire.breathSMIP = tire.breathPeaks = tire.breathDurations = {1, 2, 3, 4, 5, 6};
            archive.tire.push_back(std::move(tire));
        }
        if (d % 7 == 0) archive.apnea.push_back(ApneaRecord(date + 180, 185, 120).backingData());
    }
    return archive;
}

void importTenYearsIntoHalf(benchmark::State& state) {
    const StoreFolder folder;
    const std::filesystem::path half = folder.file("half.store");
    {
        ModelContainer container = openStore(half);
        tenYears(true).importRecords(container.mainContext());
    }
    const HistoryArchive archive = tenYears(false);
    const auto fileBytes = static_cast<std::int64_t>(archive.encoded().size());
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path store = folder.file("store");
        std::filesystem::remove(store);
        std::filesystem::copy_file(half, store);
        ModelContainer container = openStore(store);
        state.ResumeTiming();

        const auto summary = archive.importRecords(container.mainContext());
        if (summary.training.added != days / 2) state.SkipWithError("sessions missing");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(archive.recordCount()));
    state.SetBytesProcessed(state.iterations() * fileBytes);
}
BENCHMARK(importTenYearsIntoHalf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
