/*
 * Keeps one time-ordered vector of samples behind every query, append and conversion. The list
 * constructor sorts what it is given and append searches for the right place, so first, last and
 * runs can rely on position instead of searching by time. Whole-trace statistics read the vector
 * directly, while the ranged ones first filter a copy and pass it to the same helpers. Both JSON
 * forms share one pair of array converters and differ in wrapping, sorting and how failure is
 * reported.
 */
#include "VentaroCore/VitalTrace.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace ventaro {

namespace {

// Readings closer than this to a neighbour are dropped by append.
constexpr double minimumSpacing = 0.5;

// Ascending order with not-a-number last, so sorting stays well defined.
bool before(double a, double b) {
    // A plain < would make not-a-number equivalent to both 1 and 2, which are not equivalent to
    // each other, and that breaks the ordering std::sort requires.
    return a < b || (std::isnan(b) && !std::isnan(a));
}

bool earlier(const VitalSample& a, const VitalSample& b) {
    return before(a.time, b.time);
}

template <class Better>
std::optional<VitalSample> extreme(std::span<const VitalSample> samples, Better better) {
    if (samples.empty()) return std::nullopt;
    VitalSample best = samples.front();
    for (const VitalSample& sample : samples.subspan(1))
        if (better(sample.value, best.value)) best = sample;
    return best;
}

std::optional<double> mean(std::span<const VitalSample> samples) {
    if (samples.empty()) return std::nullopt;
    double sum = 0;
    for (const VitalSample& sample : samples) sum += sample.value;
    return sum / static_cast<double>(samples.size());
}

Json samplesJson(const std::vector<VitalSample>& samples) {
    return json::toArray<Json>(samples, [](const VitalSample& sample) { return sample.toJson(); });
}

std::vector<VitalSample> samplesFromJson(const Json& array) {
    return json::asArray<VitalSample>(array, "samples", VitalSample::fromJson);
}

}  // namespace

VitalTrace::VitalTrace(std::vector<VitalSample> samples) : samples_(std::move(samples)) {
    std::stable_sort(samples_.begin(), samples_.end(), earlier);
}

std::vector<VitalSample> VitalTrace::samples(TimeRange range) const {
    std::vector<VitalSample> inside;
    std::copy_if(samples_.begin(), samples_.end(), std::back_inserter(inside),
                 [&](const VitalSample& sample) { return range.contains(sample.time); });
    return inside;
}

void VitalTrace::append(double value, double time) {
    // A non-finite time would make the whole trace unstorable, so it is refused like a bad value.
    if (!(value > 0) || !std::isfinite(value) || !std::isfinite(time)) return;
    // Walks back from the end to the first sample later than the new time, so a reading that
    // arrives in order stops at once. The negated test also steps over not-a-number times, which
    // sort last.
    auto successor = samples_.end();
    while (successor != samples_.begin() && !(std::prev(successor)->time <= time)) --successor;
    if (successor != samples_.begin() && time - std::prev(successor)->time < minimumSpacing) return;
    // The reading must clear both sides: with samples at 9.0 and 10.4, a time of 10.0 is 1.0 s
    // after one but only 0.4 s before the other, so it is dropped.
    if (successor != samples_.end() && successor->time - time < minimumSpacing) return;
    samples_.insert(successor, VitalSample{time, value});
}

std::optional<VitalSample> VitalTrace::first() const {
    if (samples_.empty()) return std::nullopt;
    return samples_.front();
}

std::optional<VitalSample> VitalTrace::last() const {
    if (samples_.empty()) return std::nullopt;
    return samples_.back();
}

std::optional<VitalSample> VitalTrace::lowest() const {
    return extreme(samples_, std::less<>{});
}
std::optional<VitalSample> VitalTrace::highest() const {
    return extreme(samples_, std::greater<>{});
}
std::optional<double> VitalTrace::average() const {
    return mean(samples_);
}

std::optional<VitalSample> VitalTrace::lowest(TimeRange range) const {
    // The filtered vector lives until the call ends, and extreme returns its sample by value, so
    // nothing refers to the vector afterwards.
    return extreme(samples(range), std::less<>{});
}
std::optional<VitalSample> VitalTrace::highest(TimeRange range) const {
    return extreme(samples(range), std::greater<>{});
}
std::optional<double> VitalTrace::average(TimeRange range) const {
    return mean(samples(range));
}

std::optional<double> VitalTrace::median(TimeRange range) const {
    std::vector<double> values;
    for (const VitalSample& sample : samples_)
        if (range.contains(sample.time)) values.push_back(sample.value);
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end(), before);
    // For 60, 70, 80, 90 the middle index is 2, so the result is the mean of entries 1 and 2,
    // which is 75.
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) * 0.5;
}

std::optional<VitalSample> VitalTrace::nearest(double time, double tolerance) const {
    if (samples_.empty()) return std::nullopt;
    const VitalSample* best = &samples_.front();
    double bestDistance = std::fabs(best->time - time);
    for (const VitalSample& sample : samples_) {
        const double distance = std::fabs(sample.time - time);
        // Strictly less keeps the earlier sample on a tie: for time 10, samples at 8 and 12 are
        // both 2 away and 8 stays.
        if (distance < bestDistance) {
            best = &sample;
            bestDistance = distance;
        }
    }
    // Negated so that a not-a-number distance or tolerance also gives no sample.
    if (!(bestDistance <= tolerance)) return std::nullopt;
    return *best;
}

std::vector<std::vector<VitalSample>> VitalTrace::runs() const {
    std::vector<std::vector<VitalSample>> runs;
    for (const VitalSample& sample : samples_) {
        // A gap of exactly gapSeconds still joins. The negation makes a not-a-number time start a
        // run of its own.
        if (runs.empty() || !(sample.time - runs.back().back().time <= gapSeconds)) runs.emplace_back();
        runs.back().push_back(sample);
    }
    return runs;
}

std::optional<std::string> VitalTrace::data() const {
    return json::encodeOrAbsent([&] { return json::dump(samplesJson(samples_)); });
}

std::optional<VitalTrace> VitalTrace::fromData(std::string_view data) {
    return json::decodeOrAbsent([&] { return VitalTrace(samplesFromJson(json::parse(data))); });
}

Json VitalTrace::toJson() const {
    return Json{{"samples", samplesJson(samples_)}};
}

VitalTrace VitalTrace::fromJson(const Json& value) {
    json::requireObject(value, "trace");
    VitalTrace trace;
    // Fills the field directly because the list constructor would sort; fromData goes through that
    // constructor instead.
    trace.samples_ = samplesFromJson(json::requireMember(value, "samples"));
    return trace;
}

}  // namespace ventaro
