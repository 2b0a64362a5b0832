// Importing ten years of daily history (3,650 training sessions with ten-minute pressure traces,
// plus lung, apnea and TIRE tests) into a store that already holds every other day of it. Items
// are the file's records; bytes are those of the history file they came from.
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "StoreFolder.h"
#include "TenYearsHistory.h"

#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"

namespace {

using namespace ventaro;

using tenYears::days;

void importTenYearsIntoHalf(benchmark::State& state) {
    const StoreFolder folder;
    const std::filesystem::path half = folder.file("half.store");
    {
        ModelContainer container = openStore(half);
        tenYears::history(true).importRecords(container.mainContext(), 0);
    }
    const HistoryArchive archive = tenYears::history(false);
    const auto fileBytes = static_cast<std::int64_t>(archive.encoded().size());
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path store = folder.file("store");
        std::filesystem::remove(store);
        std::filesystem::copy_file(half, store);
        ModelContainer container = openStore(store);
        state.ResumeTiming();

        const auto summary = archive.importRecords(container.mainContext(), 0);
        if (summary.training.added != days / 2) state.SkipWithError("sessions missing");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(archive.recordCount()));
    state.SetBytesProcessed(state.iterations() * fileBytes);
}
BENCHMARK(importTenYearsIntoHalf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
