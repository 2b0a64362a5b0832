#pragma once

// Exercises, pacers and traces for the tests of the live displays.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/SessionPhase.h"
#include "VentaroSessions/LiveTrace.h"

namespace ventaro::fixtures {

Exercise::Segment timedSegment(Exercise::Direction direction, std::int64_t ms,
                               std::optional<double> intensity = std::nullopt);
Exercise exerciseOf(std::vector<Exercise::Pattern> patterns, Exercise::Display display = Exercise::Display::graph);
// A session long enough never to end in a test, without a lung test.
BreathPacer pacerFor(const Exercise& exercise, LungState lung = LungState());
// A trace of (session seconds, cmH2O) points with the given flow.
LiveTrace traceOf(std::initializer_list<std::pair<double, double>> points, double flow = 0);
// A phase of the first round from start to end (session seconds).
SessionPhase phaseOf(double start, double end, Exercise::Ventilation ventilation = Exercise::Ventilation::normal,
                     Exercise::Direction direction = Exercise::Direction::undefined, std::string text = "");

}  // namespace ventaro::fixtures
