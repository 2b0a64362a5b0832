#pragma once

// One vital sign (heart rate, SpO₂ or perfusion index) over a recording, in ascending time order.
// Its stored form is a bare JSON array of samples with sorted keys; its keyed form wraps that
// array as {"samples": [...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Json.h"
#include "VentaroCore/TimeRange.h"
#include "VentaroCore/VitalSample.h"

namespace ventaro {

class VitalTrace {
public:
    // The largest gap, in seconds, that still joins two samples into one run.
    static constexpr double gapSeconds = 20;

    VitalTrace() = default;
    // Sorts by time; equal times keep their given order.
    explicit VitalTrace(std::vector<VitalSample> samples);

    const std::vector<VitalSample>& samples() const { return samples_; }
    // The samples with lower ≤ time ≤ upper, in order.
    std::vector<VitalSample> samples(TimeRange range) const;

    // Adds one reading unless its value is not positive and finite, its time is not finite, or it
    // lies less than 0.5 s from a neighbour (the earlier-arrived sample wins).
    void append(double value, double time);

    bool isEmpty() const { return samples_.empty(); }
    std::optional<VitalSample> first() const;
    std::optional<VitalSample> last() const;

    // Smallest / largest value, the earliest such sample on ties.
    std::optional<VitalSample> lowest() const;
    std::optional<VitalSample> highest() const;
    std::optional<double> average() const;
    std::optional<VitalSample> lowest(TimeRange range) const;
    std::optional<VitalSample> highest(TimeRange range) const;
    std::optional<double> average(TimeRange range) const;
    // Mean of the two middle values for an even count.
    std::optional<double> median(TimeRange range) const;

    // The sample nearest the time (the earliest on ties) when it lies within the tolerance.
    std::optional<VitalSample> nearest(double time, double tolerance) const;

    // The samples split wherever the gap to the previous one exceeds gapSeconds.
    std::vector<std::vector<VitalSample>> runs() const;

    // The stored form; absent when a time or value is not finite.
    std::optional<std::string> data() const;
    // Reads the stored form and sorts it; absent for anything else.
    static std::optional<VitalTrace> fromData(std::string_view data);

    // The keyed form; a non-finite number throws EncodingError.
    Json toJson() const;
    // Reads the keyed form keeping the array's order; a mismatch throws DecodingError.
    static VitalTrace fromJson(const Json& value);

    friend bool operator==(const VitalTrace&, const VitalTrace&) = default;

private:
    std::vector<VitalSample> samples_;
};

}  // namespace ventaro
