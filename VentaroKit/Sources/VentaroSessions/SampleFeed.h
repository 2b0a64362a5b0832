#pragma once

// The front end of the sessions that need nothing from the trainer but zeroed samples (the TIRE
// test and the breath games): it subscribes to the trainer's readings, finds the ambient zero,
// builds the flow model for the session's dials and from then on turns every reading into a
// sample whose time counts from the reading that ended the zeroing.
//
// The feed has no stop of its own: its owner ends the stream by clearing the trainer's reading
// callback. The callback it installs holds the feed's current run weakly, so a reading that
// arrives after the feed is gone, or after it started again, is dropped.

#include <functional>
#include <memory>

#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/BreathSample.h"
#include "VentaroCore/DialSetting.h"

namespace ventaro {

class SampleFeed {
public:
    using ZeroedCallback = std::function<void()>;
    using SampleCallback = std::function<void(const BreathSample&)>;

    // The trainer object must outlive the feed.
    SampleFeed(VentaroDevice& device, DialSetting dial);
    ~SampleFeed();
    SampleFeed(const SampleFeed&) = delete;
    SampleFeed& operator=(const SampleFeed&) = delete;

    // Zeroes the trainer afresh and becomes its only reading subscriber: `onZeroed` is called once
    // when the zero is found (that reading gives no sample), `onSample` with every reading after.
    void start(ZeroedCallback onZeroed, SampleCallback onSample);

    const DialSetting& dial() const { return dial_; }

private:
    struct Run;

    VentaroDevice& device_;
    DialSetting dial_;
    std::shared_ptr<Run> run_;
};

}  // namespace ventaro
