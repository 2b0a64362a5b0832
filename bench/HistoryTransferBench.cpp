// How long the window can stall while ten years of daily history move: imported from a history
// file into a store that holds every other day of it, and sent over loopback TCP from one sync
// service to another with an empty store (both in this process, so either side's stall counts).
// "maxStallMs" is the longest gap between two turns of the event loop while it runs.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <QHostAddress>
#include <QUrl>
#include <benchmark/benchmark.h>

#include "LongestStall.h"
#include "StoreFolder.h"
#include "TenYearsHistory.h"

#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/History/HistoryTransfer.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroSync/HistorySyncService.h"

namespace {

using namespace ventaro;

// The container lives only within this call, so the store is no longer open here when a benchmark
// copies its file.
void fill(const std::filesystem::path& store, bool everyOther) {
    ModelContainer container = openStore(store);
    tenYears::history(everyOther).importRecords(container.mainContext(), 0);
}

// Each iteration imports into a fresh copy of the half-filled store: an import adds the missing
// days, so a second one into the same store would find nothing new.
void importFileStall(benchmark::State& state) {
    const StoreFolder folder;
    fill(folder.file("half.store"), true);
    const std::filesystem::path file = folder.file("history.json");
    std::int64_t fileBytes = 0;
    {
        // The scope frees the encoded text before the timed loop; only its size is kept, for the
        // throughput.
        const std::string bytes = tenYears::history(false).encoded();
        fileBytes = static_cast<std::int64_t>(bytes.size());
        // The temporary stream closes at the end of this statement, so the whole file is written
        // before an import reads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    QtClock clock;
    const InMemoryDefaults standardDefaults;
    double stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path store = folder.file("store");
        // copy_file fails when its target exists. On the first iteration there is nothing to
        // remove, which is no error.
        std::filesystem::remove(store);
        std::filesystem::copy_file(folder.file("half.store"), store);
        ModelContainer container = openStore(store);
        HistoryStore history(container.mainContext(), clock);
        HistoryTransfer transfer(history, nullptr, standardDefaults);
        state.ResumeTiming();

        transfer.importFile(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        // The worst iteration counts, not the average: stalls of 12 and 30 ms report 30. The wait
        // ends on any message, so the title then tells success from failure.
        stall = std::max(stall, longestStall([&] { return transfer.hasMessage(); }));
        if (transfer.messageTitle() != QStringLiteral("History imported"))
            state.SkipWithError(transfer.messageText().toStdString().c_str());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
    state.counters["maxStallMs"] = stall;
}
// Real time, because time spent waiting in the event loop uses little CPU and would flatter the
// byte rate.
BENCHMARK(importFileStall)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// Discovery, connection and the request run untimed; the measured part starts when the phone
// accepts and lasts until both sessions are over.
void syncStall(benchmark::State& state) {
    const StoreFolder folder;
    fill(folder.file("full.store"), false);
    QtClock clock;
    double stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Only the mac's store is copied back, so the phone's is created empty when opened.
        for (const char* name : {"mac.store", "phone.store"}) std::filesystem::remove(folder.file(name));
        std::filesystem::copy_file(folder.file("full.store"), folder.file("mac.store"));
        ModelContainer macStore = openStore(folder.file("mac.store"));
        ModelContainer phoneStore = openStore(folder.file("phone.store"));
        InProcessServiceDiscovery network(clock);
        HistorySyncService mac(macStore.mainContext(), "Mac", network, clock, QHostAddress::LocalHost);
        HistorySyncService phone(phoneStore.mainContext(), "Phone", network, clock, QHostAddress::LocalHost);
        mac.start();
        phone.start();
        turnUntil([&] { return mac.peers().size() == 1; });
        mac.sync(mac.peers().front());
        turnUntil([&] {
            // The phone has no session until the mac's request reaches it, hence the null check
            // first.
            return phone.session() != nullptr && phone.session()->state().kind == SyncSessionState::Kind::approvalNeeded;
        });
        state.ResumeTiming();

        phone.session()->accept();
        // Both ends are awaited, as one can be over while the other still has work. Unlike
        // turnUntil, longestStall has no time limit.
        stall = std::max(stall, longestStall([&] { return mac.session()->isOver() && phone.session()->isOver(); }));
        if (phone.session()->state().kind != SyncSessionState::Kind::finished)
            state.SkipWithError(phone.session()->state().message.c_str());
        else if (phone.session()->state().addedHere == 0)
            state.SkipWithError("nothing arrived");
        state.PauseTiming();
        mac.stop();
        phone.stop();
        // The timer must run again before the iteration ends, since the library stops it itself
        // after the last one.
        state.ResumeTiming();
    }
    state.counters["maxStallMs"] = stall;
}
BENCHMARK(syncStall)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
