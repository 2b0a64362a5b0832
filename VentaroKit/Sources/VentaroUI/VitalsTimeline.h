#pragma once

// The vitals of one session as stacked lanes (heart rate, SpO₂, perfusion) over one shared time
// axis, under a strip of what the session asked for when. Times are seconds on the session's own
// axis and may be negative (an apnea test counts from the start of its hold).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/SessionPhase.h"
#include "VentaroCore/TimeRange.h"
#include "VentaroCore/VitalTrace.h"
#include "VentaroUI/PhaseKind.h"

namespace ventaro {

struct VitalsLane {
    enum class Vital { heartRate, oxygen, perfusion };

    Vital vital = Vital::heartRate;
    std::string title;
    std::string unit;
    std::string_view color;  // colour role
    VitalTrace trace;
    double shift = 0;                   // s the curve is drawn earlier than its samples
    std::optional<double> contraction;  // only on the first lane
    bool showsTimeAxis = false;         // only on the last lane
    std::optional<std::string> range;   // "62 to 88", when the trace has samples
};

struct PhaseBar {
    double start = 0;
    double end = 0;
    PhaseKind kind;
    bool showsName = false;  // long enough for its short name
};

namespace VitalsTimeline {

// Every field has a default so that designated initializers may leave any out.
struct Input {
    std::optional<VitalTrace> heartRate{};
    std::optional<VitalTrace> oxygen{};
    std::optional<VitalTrace> perfusion{};
    std::vector<SessionPhase> phases{};
    std::optional<double> contraction{};
    double oxygenShift = 0;
};

// The phases' span widened to every trace's first and last sample; 0 to 60 s when that is empty.
TimeRange timeDomain(const Input& input);
// The present traces in the order heart rate, oxygen, perfusion.
std::vector<VitalsLane> lanes(const Input& input);
std::vector<PhaseBar> strip(std::span<const SessionPhase> phases, TimeRange domain);

// A lane's range number: one decimal for the perfusion index, else a whole number; "–" when the
// value is not a finite number that fits.
std::string number(double value, std::string_view unit);
// "2:05", with "−" before a negative time.
std::string spokenTime(double seconds);
// "Hold from 0:00 to 1:30, Breathe from 1:30 to 3:00"; empty without phases.
std::string spokenStrip(std::span<const SessionPhase> phases);

struct HelpSection {
    std::string_view title;
    std::string_view text;
};
inline constexpr std::string_view helpTitle = "How to read the vitals";
std::span<const HelpSection> helpSections();

}  // namespace VitalsTimeline

}  // namespace ventaro
