// Feeds arbitrary sample streams (any doubles, NaN and infinities included) through the
// measuring state machines and checks the invariants their callers rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "VentaroCore/BreathWorkTracker.h"
#include "VentaroCore/LungTestResult.h"
#include "VentaroCore/LungTestStepRun.h"
#include "VentaroCore/TIRETest.h"

namespace {

// Takes the next eight bytes as a double and moves both data and size past them; with fewer left
// it returns 0 and consumes nothing. The copy avoids a misaligned read.
double take(const std::uint8_t*& data, std::size_t& size) {
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ventaro;
    BreathWorkTracker work(200);
    LungTestStepRun runs[] = {LungTestStepRun(LungTestStep::breathOutStrength),
                              LungTestStepRun(LungTestStep::breathInStrength),
                              LungTestStepRun(LungTestStep::lungCapacity)};
    TIRETest tire;
    // A round uses 24 bytes, so no take below falls back to 0; 50 bytes give two rounds and the
    // last 2 are ignored.
    while (size >= 3 * sizeof(double)) {
        const double flow = take(data, size);
        const double pressure = take(data, size);
        const double time = take(data, size);
        work.update(flow, pressure, time);
        // The score must stay within 0 to 100 even when NaN or infinity reaches the target.
        const int score = BreathWorkTracker::score(flow, BreathWorkTracker::targetWork(time, pressure, flow));
        if (score < 0 || score > 100) std::abort();
        for (LungTestStepRun& run : runs) {
            run.update(BreathSample::make(time, pressure, flow), time);
            if (run.breathIndex() < 0 || run.breathIndex() > 2) std::abort();
            (void)run.instruction();
            (void)run.remaining();
        }
        tire.update(pressure, time);
        // The input itself picks when a rest is skipped: about a quarter of random bit patterns
        // fall in this range, and NaN fails both comparisons.
        if (flow > 0 && flow < 1e-3) tire.skipRest();
        if (tire.breaths().size() > static_cast<std::size_t>(TIRETest::breathCount)) std::abort();
        (void)tire.restLeft();
    }
    (void)work.averageInhaleWork();
    (void)work.averageInhalePower();
    (void)LungTestResult::fromRuns(runs[0], runs[1], runs[2]).isCapacityValid();
    (void)tire.enduranceRatio();
    (void)tire.totalSMIP();
    // Input under 24 bytes still reaches the summaries above, with no sample fed.
    return 0;
}
