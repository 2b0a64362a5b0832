#pragma once

// What a session asked the user to do from when to when, with its pattern round. A phase list is
// stored as a JSON array of objects whose keys keep declaration order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/TimeRange.h"

namespace ventaro {

struct SessionPhase {
    double start = 0;  // s on the recording's clock
    double end = 0;
    std::string text;
    Exercise::Ventilation ventilation = Exercise::Ventilation::normal;
    Exercise::Direction direction = Exercise::Direction::undefined;
    std::int64_t round = 0;

    friend bool operator==(const SessionPhase&, const SessionPhase&) = default;

    bool isHold() const { return ventilation == Exercise::Ventilation::hold; }
    // From start to the later of start and end, so a reversed phase is a single point.
    TimeRange range() const;
    // Never negative.
    double duration() const;

    // Absent when a start or end is not finite.
    static std::optional<std::string> encode(const std::vector<SessionPhase>& phases);
    // Absent for anything but the stored list form; never a partial list.
    static std::optional<std::vector<SessionPhase>> decode(std::string_view data);

    // The phases of one static breath hold on the hold's clock (the hold starts at 0), all in
    // round 1: breathe-up when it lasted, final breath, the hold, and recovery when it ends more
    // than 1 s after the hold.
    static std::vector<SessionPhase> apnea(double holdDuration, double breatheUp, double finalBreath,
                                           std::optional<double> recoveryEnd);
};

}  // namespace ventaro
