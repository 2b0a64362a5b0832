/*
 * Prepares the vitals timeline as plain data, without Qt types. timeDomain settles the shared time
 * range, and strip needs that range to decide which bars have room for a name. lanes works from
 * the input alone and leaves the scaling to its caller. Nothing here keeps state, so the only
 * order that matters is to compute the domain before the strip.
 */
#include "VentaroUI/VitalsTimeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/NumberFormat.h"

namespace ventaro::VitalsTimeline {

namespace {

// Smallest share of the domain at which a bar shows its name: in 100 s, a bar of 14 s does and one
// of 13.9 s does not.
constexpr double labelledShare = 0.14;

// Only a trace without extremes has no range. A non-finite extreme goes through number and shows
// as a dash.
std::optional<std::string> rangeText(const VitalTrace& trace, std::string_view unit) {
    const auto lowest = trace.lowest();
    const auto highest = trace.highest();
    if (!lowest || !highest) return std::nullopt;
    return number(lowest->value, unit) + " to " + number(highest->value, unit);
}

}  // namespace

TimeRange timeDomain(const Input& input) {
    // Starting at the opposite infinities lets the first real time replace them, and leaves a mark
    // for the final check when no time turns up.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    if (!input.phases.empty()) {
        // Only the outer two phases are read, so the phases must be in time order.
        lo = input.phases.front().start;
        hi = input.phases.back().end;
    }
    for (const auto* trace : {&input.heartRate, &input.oxygen, &input.perfusion}) {
        // An absent trace is skipped here, while one that is present but empty has no first or
        // last sample and changes nothing.
        if (!*trace) continue;
        // A NaN time fails this comparison and the one below, so it leaves the bounds alone.
        if (const auto first = (*trace)->first(); first && first->time < lo) lo = first->time;
        if (const auto last = (*trace)->last(); last && last->time >= hi) hi = last->time;
    }
    // A single sample at 12 s gives lo = hi = 12 and falls back too. The result therefore has its
    // lower bound below its upper one, which VitalsTimelineModel::strip relies on when it divides
    // by the width.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return {0, 60};
    return {lo, hi};
}

std::vector<VitalsLane> lanes(const Input& input) {
    using Vital = VitalsLane::Vital;
    std::vector<VitalsLane> lanes;
    // The order of these blocks is the order of the lanes, and the first and last places decide
    // below who gets the marker and the axis.
    if (input.heartRate)
        lanes.push_back({Vital::heartRate, "Heart rate", "bpm", "pink", *input.heartRate, 0, {}, false, {}});
    if (input.oxygen)
        lanes.push_back({Vital::oxygen, "Oxygen saturation", "%", "blue", *input.oxygen,
                         input.oxygenShift, {}, false, {}});
    if (input.perfusion)
        lanes.push_back({Vital::perfusion, "Perfusion", "PI %", "teal", *input.perfusion, 0, {}, false, {}});
    for (VitalsLane& lane : lanes) lane.range = rangeText(lane.trace, lane.unit);
    // Both are set by position once all lanes are in, so a single lane gets the marker and the
    // axis. The check is needed because front and back are undefined on an empty vector.
    if (!lanes.empty()) {
        lanes.front().contraction = input.contraction;
        lanes.back().showsTimeAxis = true;
    }
    return lanes;
}

std::vector<PhaseBar> strip(std::span<const SessionPhase> phases, TimeRange domain) {
    const double width = domain.upper - domain.lower;
    std::vector<PhaseBar> bars;
    bars.reserve(phases.size());
    for (const SessionPhase& phase : phases) {
        // A phase that ends before it starts counts as having no length. Its bar is still added
        // with the times as given, so there is one bar per phase.
        const double length = std::max(0.0, phase.end - phase.start);
        // The width is tested first, so an empty domain names no bar and is not divided by.
        bars.push_back({phase.start, phase.end, PhaseKind::of(phase), width > 0 && length / width >= labelledShare});
    }
    return bars;
}

std::string number(double value, std::string_view unit) {
    if (unit == "PI %") return std::isfinite(value) ? numberFormat::fixed(value, 1) : "–";
    // checkedRound gives nothing for NaN or for a value like 1e300 that does not fit, where a
    // plain conversion to an integer would be undefined. Halves go away from zero: 62.5 gives 63
    // and −2.5 gives −3.
    const auto whole = checkedRound<std::int64_t>(value);
    return whole ? std::to_string(*whole) : "–";
}

std::string spokenTime(double seconds) {
    const std::string magnitude = FreedivingTables::format(std::abs(seconds));
    // The sign depends on the rounded time, so −0.3 reads "0:00" and not "−0:00", while −3 reads
    // "−0:03". NaN is not below 0 and gets no sign.
    return seconds < 0 && std::round(seconds) != 0 ? "−" + magnitude : magnitude;
}

std::string spokenStrip(std::span<const SessionPhase> phases) {
    std::string spoken;
    for (const SessionPhase& phase : phases) {
        if (!spoken.empty()) spoken += ", ";
        spoken += PhaseKind::of(phase).shortName() + " from " + spokenTime(phase.start) + " to " +
            spokenTime(phase.end);
    }
    return spoken;
}

std::span<const HelpSection> helpSections() {
    // The array must be static because the function returns a span into it, which would dangle if
    // the array were local. Its size is written by hand: with fewer entries than the 5 stated, the
    // rest would be blank sections.
    static constexpr std::array<HelpSection, 5> sections = {{
        {"The instructions strip",
         "The colored strip shows what the session asked for at each moment: a breath hold, calm breathing, a "
         "breath in, a breath out, or fast breathing. The curves below share its time axis, so a reading can be "
         "matched with the instruction it fell into. Holds are also shaded in the curves."},
        {"Heart rate",
         "During a hold the heart slows. This is the dive response: the body saves oxygen for the brain and the "
         "heart. How far the rate drops from the start of the hold, and how fast, grows with training, and the "
         "rows under the timeline give both. The rate rises again in the half minute after the hold, the rebound. "
         "The rate at the end of the rest, just before the next hold, shows whether the recovery breathing "
         "brought you back down. In slow-breathing exercises the rate rises on each breath in and falls on each "
         "breath out; a large swing means a relaxed state."},
        {"Oxygen saturation",
         "The share of the blood's hemoglobin that carries oxygen, in percent. It stays near 98 during calm "
         "breathing and short holds, and falls in long holds and O₂ tables. A finger sensor shows the blood of 20 "
         "to 40 seconds ago, so the low of a hold appears after the hold has ended. The rows give the low of each "
         "hold and that delay, the sensor lag. CO₂ tables barely move this number, because carbon dioxide ends "
         "those holds, not oxygen. Never use a low reading as a reason to hold longer."},
        {"Perfusion",
         "The perfusion index is the strength of the pulse at the finger, in percent. Warm, relaxed hands give 5 "
         "to 20; cold or stressed hands give below 1. During a hold it falls as the dive response closes the "
         "vessels of the limbs, so its drop is a second marker of the response, measured on the vessels instead "
         "of the heart. A steady, high value during the breathe-up means the relaxation is working. Below about 1 "
         "the sensor has almost no signal, and the oxygen and pulse readings near that moment are the ones to "
         "doubt."},
        {"The hold rows",
         "One row per hold: the heart rate at its start and its lowest, the drop and when it came, the rebound "
         "after the hold, the rate at the end of the rest, the oxygen low with its lag, and the perfusion at the "
         "start and its lowest. Over weeks, a deeper and faster heart rate drop, a later first contraction, and a "
         "smaller oxygen fall for the same hold are the training effect."},
    }};
    return sections;
}

}  // namespace ventaro::VitalsTimeline
