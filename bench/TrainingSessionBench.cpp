// A ten-minute guided training session at the 20 ms reading period, from the trainer's packets
// through the trainer object to the training controller and its result: time per reading, heap
// allocations per reading, and the heap the finished session keeps. What it keeps should be its
// traces and logs (a session trace point every 0.1 s, one entry per breath, the last 10 s of the
// live trace, the pacer's per-segment pressures), growing with the session, not per reading in
// some other place. The scripted Bluetooth central in front of the trainer object copies each
// packet and posts a task for it, so part of the time and allocations are the bench's own:
// BM_TrainerAlone runs the same readings with no session listening, for comparison.
// BM_TenMinuteSessionWithCues adds the cue driver on scripted sound: each reading then costs one
// more snapshot and comparison (and the posting of the judgement of the change), and cues only
// when a step, a whole second or the phase changes. What it keeps beyond the session is mostly the
// three tone buffers (tick, last, end chord), which the scripted engine holds twice.
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "VentaroAudio/ScriptedAudioServices.h"
#include "VentaroBluetooth/GATT.h"
#include "VentaroBluetooth/ScriptedTrainer.h"
#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"
#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroBluetoothCentral/ScriptedBluetoothCentral.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualAppLifecycle.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroSessions/TrainingController.h"
#include "VentaroSessions/TrainingCueDriver.h"

namespace {

std::size_t allocations = 0;
std::ptrdiff_t liveBytes = 0;
constexpr std::size_t header = alignof(std::max_align_t);  // keeps the block's size in front of it

}  // namespace

// Out of line, so the compiler does not pair an inlined free with a call of operator new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    auto* block = static_cast<unsigned char*>(std::malloc(size + header));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    liveBytes += static_cast<std::ptrdiff_t>(size);
    return block + header;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    if (!memory) return;
    auto* block = static_cast<unsigned char*>(memory) - header;
    liveBytes -= static_cast<std::ptrdiff_t>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

using namespace ventaro;

const QUuid trainerID = QUuid::fromString(QStringLiteral("7E1A0001-2B3C-4D5E-8F90-A1B2C3D4E5F6"));
constexpr int sessionSeconds = 600;
constexpr double period = 0.02;  // s between readings
constexpr int readings = static_cast<int>(sessionSeconds / period);
constexpr double goalPerReading = 250e-9;  // s

// Time per reading, and the goal's share of it: at least 1 when a reading takes at most the goal.
void reportPerReading(benchmark::State& state) {
    using benchmark::Counter;
    state.counters["perReading"] = Counter(readings, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["ofGoal"] = Counter(readings * goalPerReading, Counter::kIsIterationInvariantRate);
}

Exercise breathing() {
    using V = Exercise::Ventilation;
    using D = Exercise::Direction;
    Exercise exercise;
    exercise.id = 3000001;
    exercise.name = "Paced breathing";
    exercise.workTarget = PerLevel(0.3);
    exercise.patterns = {{.segments = {{.ventilation = V::normal,
                                        .direction = D::in,
                                        .text = "IN",
                                        .durationMs = PerLevel<std::int64_t>(4000)},
                                       {.ventilation = V::normal,
                                        .direction = D::out,
                                        .text = "OUT",
                                        .durationMs = PerLevel<std::int64_t>(4000)}}}};
    return exercise;
}

// One trainer connected on a scripted central, and a controller (with its cue driver) started on
// it when wanted.
struct Session {
    explicit Session(bool withController, bool withCues = false) {
        auto scripted = std::make_unique<ScriptedBluetoothCentral>(clock);
        central = scripted.get();
        trainer = std::make_unique<VentaroDevice>(std::move(scripted), corrections, defaults, clock);
        central->addPeripheral(ScriptedTrainer::firmware1(trainerID));
        central->setState(CentralState::poweredOn);
        trainer->scan();
        clock.runPosted();
        if (!withController) return;
        controller = std::make_unique<TrainingController>(clock, *trainer, breathing(),
                                                          TrainingLevel::beginner, sessionSeconds,
                                                          TrainingController::LungTest{4.0, 80.0, 100.0});
        controller->start();
        if (!withCues) return;
        // No voice packs: the folder does not exist.
        const CueDriverContext context{clock, sound, VoiceLibrary("/nonexistent/ventaro-bench", std::nullopt),
                                       lifecycle};
        cues = std::make_unique<TrainingCueDriver>(*controller, context, AudioSettings{});
        cues->start();
    }
    void send(double hPa) {
        clock.advance(period);
        central->notify(trainerID, GATT::pressureMeasurementV1, ScriptedTrainer::firmware1Packet(hPa));
        clock.runPosted();
    }

    ManualClock clock;
    InMemoryDefaults defaults;
    UserDefaultsCorrectionStore corrections{defaults};
    ScriptedBluetoothCentral* central = nullptr;
    std::unique_ptr<VentaroDevice> trainer;
    std::unique_ptr<TrainingController> controller;
    ScriptedAudioServices sound{clock};
    ManualAppLifecycle lifecycle;
    std::unique_ptr<TrainingCueDriver> cues;
};

// The pressures of the session's readings, worked out before timing: the bench measures their way
// through the app, not the sine.
std::vector<double> pressures(double (*at)(int index)) {
    std::vector<double> values(readings + 1);
    for (int i = 0; i <= readings; ++i) values[static_cast<std::size_t>(i)] = at(i);
    return values;
}

void tenMinuteSession(benchmark::State& state, bool withCues) {
    // Breathing in step with the exercise: in for 4 s, out for 4 s, ±5 hPa at the peaks.
    const std::vector<double> breathing =
        pressures([](int i) { return 1000 - 5 * std::sin(2 * std::numbers::pi * (i + 0.5) * period / 8); });
    std::size_t sessionAllocations = 0;
    double keptBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>(true, withCues);
        for (int i = 0; i < 10; ++i) session->send(1000);  // the zeroing
        const std::size_t allocationsBefore = allocations;
        const std::ptrdiff_t bytesBefore = liveBytes;
        state.ResumeTiming();

        // The pacer's time starts at the first reading, so the last one comes a reading later.
        for (std::size_t i = 0; i < breathing.size() && !session->controller->isDone(); ++i)
            session->send(breathing[i]);

        state.PauseTiming();
        if (!session->controller->isDone()) {
            state.SkipWithError("the session did not finish");
            break;
        }
        sessionAllocations = allocations - allocationsBefore;
        keptBytes = static_cast<double>(liveBytes - bytesBefore);
        session.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * readings);
    state.counters["allocationsPerReading"] = static_cast<double>(sessionAllocations) / readings;
    state.counters["keptKiB"] = keptBytes / 1024;
    reportPerReading(state);
}

void BM_TenMinuteSession(benchmark::State& state) {
    tenMinuteSession(state, false);
}
BENCHMARK(BM_TenMinuteSession)->Unit(benchmark::kMillisecond);

void BM_TenMinuteSessionWithCues(benchmark::State& state) {
    tenMinuteSession(state, true);
}
BENCHMARK(BM_TenMinuteSessionWithCues)->Unit(benchmark::kMillisecond);

void BM_TrainerAlone(benchmark::State& state) {
    const std::vector<double> breathing = pressures([](int i) { return 1000 - 5 * std::sin(i * 0.1); });
    std::size_t sessionAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>(false);
        const std::size_t allocationsBefore = allocations;
        state.ResumeTiming();
        for (const double hPa : breathing) session->send(hPa);
        state.PauseTiming();
        sessionAllocations = allocations - allocationsBefore;
        session.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * readings);
    state.counters["allocationsPerReading"] = static_cast<double>(sessionAllocations) / readings;
    reportPerReading(state);
}
BENCHMARK(BM_TrainerAlone)->Unit(benchmark::kMillisecond);

}  // namespace
