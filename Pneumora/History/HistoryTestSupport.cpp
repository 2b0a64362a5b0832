/*
 * Builds training records with fixed contents for tests, one with breaths, traces, vitals and
 * phases and one with hardly any measurements. The detailed curves come from formulas over three
 * rounds of 100 s, so repeated calls differ only by the date passed in. Each call returns a new
 * record that belongs to no context until the caller inserts it.
 */
#include "Pneumora/History/HistoryTestSupport.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace ventaro::fixtures {

namespace {

constexpr double roundLength = 100;  // 60 s breathing, then a 40 s hold

// At 130 s this gives 30. In the first round it counts from the session's start, as no hold has
// ended yet.
double sinceHoldEnd(double t) { return std::fmod(t, roundLength); }

}  // namespace

std::shared_ptr<TrainingRecord> detailedSession(Date date) {
    auto record = std::make_shared<TrainingRecord>(date, 7, "Box 4:4 / calm", "expert", 300, 0.875, 91, 1.4, 98,
                                                   4, DialSetting{"C", "4"});
    using D = BreathEntry::Direction;
    record->setBreaths(std::vector<BreathEntry>{{D::breathIn, 3.2, 1.5, 0.85, 30, 1.2, 0.42},
                                                {D::breathOut, 5.0, 2.0, 0.9, 25, 1.1, 0.3},
                                                {D::breathIn, 9.4, 1.6, 1.05, 50, 1.4, 0.61},
                                                {D::breathOut, 11.3, 2.2, 1.0, 28, 1.0, 0.35}});
    SessionTrace trace;
    trace.interval = 0.1;
    for (int i = 0; i < 3000; ++i) {
        const double t = i * 0.1;
        // One breath cycle lasts 8 s and peaks at 30, first at 2 s.
        trace.points.push_back({t, 30 * std::sin(t * std::numbers::pi / 4), 0});
    }
    record->setSessionTrace(trace);

    std::vector<VitalSample> heart, oxygen, perfusion;
    std::vector<SessionPhase> phases;
    using V = Exercise::Ventilation;
    for (int round = 0; round < 3; ++round) {
        const double start = round * roundLength;
        // Phases join without gaps: round 2 breathes from 100 to 160 s and holds from 160 to 200
        // s.
        phases.push_back({start, start + 60, "BREATHE", V::free, Exercise::Direction::undefined, round + 1});
        phases.push_back({start + 60, start + roundLength, "HOLD", V::hold, Exercise::Direction::undefined, round + 1});
    }
    for (double t = 0; t <= 300; t += 1) {
        const double inRound = sinceHoldEnd(t);
        const bool holding = inRound >= 60;
        // During a hold the rate falls steadily from 72, reaching 56.4 at its 39th second.
        heart.push_back({t, holding ? 72 - (inRound - 60) * 0.4 : 72 + 4 * std::sin(t / 6)});
        // The finger sensor shows the hold's dip 25 s after it ends.
        const double afterEnd = inRound < 60 && t >= roundLength ? inRound : 1e9;
        // The lowest value, 92, comes at 125 and 225 s. Elsewhere 1e9 makes the exponential vanish
        // and leaves 97.
        oxygen.push_back({t, 97 - 5 * std::exp(-std::pow((afterEnd - 25) / 8, 2))});
        perfusion.push_back({t, 3.5 + 1.5 * std::sin(t / 15)});
    }
    record->setHeartRate(VitalTrace(std::move(heart)));
    record->setOxygen(VitalTrace(std::move(oxygen)));
    record->setPerfusion(VitalTrace(std::move(perfusion)));
    record->setPhases(phases);
    return record;
}

std::shared_ptr<TrainingRecord> timerOnlySession(Date date) {
    // The empty optionals stand for values that were not measured, so views have to cope without
    // them.
    return std::make_shared<TrainingRecord>(date, 2, "Recovery breathing", "beginner", 300, std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt, 0, DialSetting{"F", "6"});
}

}  // namespace ventaro::fixtures
