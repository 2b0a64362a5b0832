// Paces arbitrary exercise shapes (custom exercises arrive from files and peers) with arbitrary
// sample streams through the session clock, and checks what the displays and results rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/SessionClock.h"

namespace {

using namespace ventaro;

using fuzz::Reader;

// The first byte decides everything: its value modulo 8 picks the ventilation, the bits above the
// lowest three, modulo 3, pick the direction, and the top three bits say which optional fields are
// read. For example, 0x2A gives ventilation index 2, direction index 5 % 3 = 2, and a duration but
// no count or intensity.
Exercise::Segment segmentFrom(Reader& in) {
    Exercise::Segment segment;
    const auto kind = in.take<std::uint8_t>();
    segment.ventilation = allCases<Exercise::Ventilation>()[kind % 8];
    segment.direction = allCases<Exercise::Direction>()[(kind >> 3) % 3];
    if (kind & 0x20) segment.durationMs = PerLevel<std::int64_t>(in.take<std::int64_t>());
    if (kind & 0x40) segment.count = PerLevel<std::int64_t>(in.take<std::int8_t>());
    if (kind & 0x80) segment.intensity = PerLevel<double>(in.take<double>());
    return segment;
}

// Builds at most three patterns of at most three segments, so either list may be empty. Repeat and
// round counts are signed bytes, so zero and negative values reach the pacer too. Once the input
// runs out, the shape bytes read as zero and add nothing more.
Exercise exerciseFrom(Reader& in) {
    Exercise exercise;
    const auto shape = in.take<std::uint8_t>();
    if (shape & 0x80) exercise.rounds = in.take<std::int8_t>();
    for (int p = 0; p < shape % 4; ++p) {
        Exercise::Pattern pattern;
        const auto form = in.take<std::uint8_t>();
        if (form & 0x80) pattern.repeat = in.take<std::int8_t>();
        for (int s = 0; s < form % 4; ++s) pattern.segments.push_back(segmentFrom(in));
        exercise.patterns.push_back(pattern);
    }
    return exercise;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const Exercise exercise = exerciseFrom(in);
    const TrainingLevel level = allCases<TrainingLevel>()[in.take<std::uint8_t>() % 3];
    const double duration = in.take<double>();
    const double capacity = in.take<double>();
    const double inStrength = in.take<double>();
    const double outStrength = in.take<double>();
    BreathPacer pacer(exercise, level, duration, LungState(capacity, inStrength, outStrength));
    SessionClock clock(50);

    // A sample takes 25 bytes, three doubles and a control byte; a shorter tail is dropped rather
    // than padded with zeros.
    while (in.left() >= 3 * sizeof(double) + 1) {
        const double flow = in.take<double>();
        const double pressure = in.take<double>();
        const double raw = in.take<double>();
        const auto control = in.take<std::uint8_t>();
        // With both bits set, the clock pauses and then resumes before this sample's time is asked
        // for.
        if (control & 1) clock.pause();
        if (control & 2) clock.resume();
        const std::optional<double> time = clock.time(raw);
        if (!time) continue;

        // Being done must be final: no later sample may bring the pacer back.
        const bool wasDone = pacer.isDone();
        pacer.update(flow, pressure, *time);
        if (wasDone && !pacer.isDone()) std::abort();
        // The range checks are written negated because comparisons with NaN are false, so a NaN
        // aborts as well.
        if (!(pacer.progress() >= 0 && pacer.progress() <= 1)) std::abort();
        const double compliance = pacer.averageCompliance();
        if (!(compliance >= 0 && compliance <= 1)) std::abort();
        if (!(pacer.segmentRemaining() >= 0)) std::abort();
        if (const auto seconds = pacer.segmentSecondsLeft(); seconds && !(*seconds >= 0)) std::abort();
        (void)pacer.targetPressure();
        // The indices are checked only while a segment is current, the pattern index first because
        // it is then used to look up the segments.
        if (pacer.segment()) {
            const auto& patterns = exercise.patterns;
            if (pacer.patternIndex() >= patterns.size()) std::abort();
            if (pacer.segmentIndex() >= patterns[pacer.patternIndex()].segments.size()) std::abort();
        }
    }
    return 0;
}
