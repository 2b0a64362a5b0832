/*
 * Builders that let a test name only the values it cares about: segments go into patterns,
 * patterns into an exercise, and the exercise into a pacer, while traces and phases are built on
 * their own.
 */
#include "VentaroUI/LiveDisplayTestSupport.h"

#include "VentaroCore/Units.h"

namespace ventaro::fixtures {

Exercise::Segment timedSegment(Exercise::Direction direction, std::int64_t ms, std::optional<double> intensity) {
    Exercise::Segment segment;
    segment.ventilation = Exercise::Ventilation::normal;
    segment.direction = direction;
    segment.durationMs = PerLevel<std::int64_t>(ms);
    // Without an intensity the field keeps the default of Exercise::Segment, so a test can tell
    // "not given" from an explicit 0.
    if (intensity) segment.intensity = PerLevel<double>(*intensity);
    return segment;
}

Exercise exerciseOf(std::vector<Exercise::Pattern> patterns, Exercise::Display display) {
    Exercise exercise;
    exercise.key = "test";
    exercise.patterns = std::move(patterns);
    exercise.display = display;
    return exercise;
}

BreathPacer pacerFor(const Exercise& exercise, LungState lung) {
    return BreathPacer(exercise, TrainingLevel::beginner, 1e9, std::move(lung));
}

LiveTrace traceOf(std::initializer_list<std::pair<double, double>> points, double flow) {
    LiveTrace trace(10);
    // Tests write pressures in cmH2O, and the division turns each into the hectopascals a sample
    // holds. The one flow applies to every point of the trace.
    for (const auto& [time, cmH2O] : points)
        trace.append(BreathSample::make(time, cmH2O / Units::cmH2OPerHectopascal, flow));
    return trace;
}

SessionPhase phaseOf(double start, double end, Exercise::Ventilation ventilation, Exercise::Direction direction,
                     std::string text) {
    return {start, end, std::move(text), ventilation, direction, 1};
}

}  // namespace ventaro::fixtures
