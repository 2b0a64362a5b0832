/*
 * Sorts each trainer reading by whether the run already has a flow model: before that it feeds the
 * zeroing, afterwards it becomes a timed sample.
 */
#include "VentaroSessions/SampleFeed.h"

#include <optional>
#include <utility>

#include "VentaroSessions/SessionTimeline.h"

namespace ventaro {

// One zeroing and the samples after it.
struct SampleFeed::Run {
    VentaroDevice& device;
    DialSetting dial;
    ZeroedCallback onZeroed;
    SampleCallback onSample;
    SessionTimeline timeline;  // never paused: the time runs from the reading that ended the zeroing

    void handle(const PressureReading& reading) {
        if (!timeline.flow()) {
            if (timeline.zero(reading, device.protocolVersion(), device.deviceName(), dial)) onZeroed();
            return;
        }
        const std::optional<Milliseconds> time = timeline.time(reading);
        if (!time) return;
        onSample(timeline.flow()->sample(reading.pressure, Seconds(*time).count()));
    }
};

SampleFeed::SampleFeed(VentaroDevice& device, DialSetting dial) : device_(device), dial_(std::move(dial)) {}

SampleFeed::~SampleFeed() = default;

void SampleFeed::start(ZeroedCallback onZeroed, SampleCallback onSample) {
    // Replacing the run drops the feed's hold on the earlier one, so a callback still pointing at
    // that one finds nothing to lock.
    run_ = std::make_shared<Run>(Run{device_, dial_, std::move(onZeroed), std::move(onSample), {}});
    device_.resetBaseline();
    device_.setOnReading([run = std::weak_ptr<Run>(run_)](const PressureReading& reading) {
        // The lock keeps the run alive until handle returns, even when a callback restarts or
        // destroys the feed.
        if (const std::shared_ptr<Run> alive = run.lock()) alive->handle(reading);
    });
}

}  // namespace ventaro
