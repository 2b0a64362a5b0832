/*
 * Converts phases to and from JSON and lays out the timeline of an apnea test. Phase times there
 * count from the start of the hold, so everything before it is negative.
 */
#include "VentaroCore/SessionPhase.h"

#include <algorithm>

namespace ventaro {

namespace {

OrderedJson phaseJson(const SessionPhase& phase) {
    return OrderedJson{
        {"start", json::finite(phase.start, "start")},
        {"end", json::finite(phase.end, "end")},
        {"text", phase.text},
        {"ventilation", rawValue(phase.ventilation)},
        {"direction", rawValue(phase.direction)},
        {"round", phase.round},
    };
}

// Values are listed in the member order of SessionPhase, and the keys must match those in
// phaseJson. Swapping start and end would still compile, as both are doubles.
SessionPhase phaseFromJson(const Json& object) {
    json::requireObject(object, "phase");
    return {
        json::requireDouble(object, "start"),
        json::requireDouble(object, "end"),
        json::requireString(object, "text"),
        json::requireCase<Exercise::Ventilation>(object, "ventilation"),
        json::requireCase<Exercise::Direction>(object, "direction"),
        json::requireInt64(object, "round"),
    };
}

}  // namespace

// An end before the start gives an empty range at start, never a reversed one; duration likewise
// gives 0.
TimeRange SessionPhase::range() const {
    return {start, std::max(start, end)};
}

double SessionPhase::duration() const {
    return std::max(end - start, 0.0);
}

std::optional<std::string> SessionPhase::encode(const std::vector<SessionPhase>& phases) {
    return json::encodeOrAbsent([&] { return json::dump(json::toArray<OrderedJson>(phases, phaseJson)); });
}

std::optional<std::vector<SessionPhase>> SessionPhase::decode(std::string_view data) {
    return json::decodeOrAbsent(
        [&] { return json::asArray<SessionPhase>(json::parse(data), "phases", phaseFromJson); });
}

// For a hold of 90, a breathe-up of 120, a final breath of 5 and a recovery end of 150, the bounds
// are -125, -5, 0, 90 and 150. Neighbouring phases share a bound.
std::vector<SessionPhase> SessionPhase::apnea(double holdDuration, double breatheUp, double finalBreath,
                                              std::optional<double> recoveryEnd) {
    using V = Exercise::Ventilation;
    using D = Exercise::Direction;
    std::vector<SessionPhase> phases;
    // Without a breathe-up the timeline begins at the final breath.
    if (breatheUp > 0)
        phases.push_back({-(breatheUp + finalBreath), -finalBreath, "BREATHE-UP", V::free, D::undefined, 1});
    phases.push_back({-finalBreath, 0, "FINAL BREATH", V::normal, D::in, 1});
    phases.push_back({0, holdDuration, "HOLD", V::hold, D::undefined, 1});
    // Recovery is listed only when it lasts more than one second: after a hold of 90, an end of 91
    // adds nothing.
    if (recoveryEnd && *recoveryEnd > holdDuration + 1)
        phases.push_back({holdDuration, *recoveryEnd, "BREATHE CALMLY", V::free, D::undefined, 1});
    return phases;
}

}  // namespace ventaro
