// The history store with a large history: 10,000 training sessions, each with a ten-minute
// pressure trace (10 points a second, 12 bytes a point). Records per second, saved and fetched.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "StoreFolder.h"

#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/TrainingRecord.h"

namespace {

using namespace ventaro;

constexpr int recordCount = 10'000;
// 600 × 10 × 12 = 72,000 bytes a record, so the 10,000 records carry 720 MB of trace data between
// them.
constexpr std::size_t traceBytes = 600 * 10 * 12;

std::vector<std::shared_ptr<TrainingRecord>> sessions() {
    Bytes trace(traceBytes);
    // The cast keeps the low eight bits, giving 7, 38, 69 and so on. As 31 is odd, the pattern
    // runs through all 256 byte values before it repeats.
    for (std::size_t i = 0; i < trace.size(); ++i) trace[i] = static_cast<std::uint8_t>(i * 31 + 7);
    std::vector<std::shared_ptr<TrainingRecord>> records;
    for (int i = 0; i < recordCount; ++i) {
        // Dates rise by an hour a record, so no two are equal and the sorted fetch has one
        // definite order. The ids cycle through 1000000 to 1000039, 250 records each.
        auto record = std::make_shared<TrainingRecord>(Date{i * 3600.0}, 1000000 + i % 40, "Box breathing",
                                                       "intermediate", 600, 0.85, 72, 14.2, 61.5, 58,
                                                       DialSetting{"C", "4"});
        record->setTraceData(trace);
        records.push_back(std::move(record));
    }
    return records;
}

void saveTrainingRecords(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the container, so that the container is destroyed first and the folder
        // outlives the store opened in it.
        StoreFolder folder;
        ModelContainer container = openStore(folder.file());
        const auto records = sessions();
        state.ResumeTiming();

        for (const auto& record : records) container.mainContext().insert(record);
        // One save follows all the inserts, so an iteration times the whole batch of 10,000
        // records.
        container.mainContext().save();
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(saveTrainingRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each fetch runs on a newly opened store, so nothing comes from a context's earlier fetches.
void fetchTrainingRecords(benchmark::State& state) {
    StoreFolder folder;
    {
        ModelContainer container = openStore(folder.file());
        for (const auto& record : sessions()) container.mainContext().insert(record);
        container.mainContext().save();
    }
    const bool datesOnly = state.range(0) != 0;
    for (auto _ : state) {
        // Opening the store is inside the timed loop, so its cost counts towards each fetch.
        ModelContainer container = openStore(folder.file(), true);
        FetchDescriptor<TrainingRecord> descriptor;
        // Newest first, the reverse of the order in which the records were inserted.
        descriptor.sortBy(&TrainingRecord::Values::date, SortOrder::reverse);
        if (datesOnly)
            descriptor.fetchOnly(&TrainingRecord::Values::date, &TrainingRecord::Values::exerciseID);
        const auto records = container.mainContext().fetch(descriptor);
        if (records.size() != recordCount) state.SkipWithError("records missing");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.SetLabel(datesOnly ? "date and exercise id only" : "whole records");
}
BENCHMARK(fetchTrainingRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
