/*
 * Works out what the picture of a running repetition shows: a circle of dots, a disc, and the
 * texts for eye and screen reader. The work done since the segment began is measured against a
 * target, giving a share that sets the disc's size and colour. One segment of the pattern is
 * scored and makes the disc grow; the others are a lead-in with a reduced target and make it
 * shrink.
 */
#include "VentaroUI/RepetitionDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include <QVariantMap>

#include "VentaroCore/BreathWorkTracker.h"
#include "VentaroCore/RepetitionProgress.h"
#include "VentaroUI/ColorRoles.h"

namespace ventaro {
namespace {

std::string oneDecimal(double value) { return std::isfinite(value) ? fmt::format("{:.1f}", value) : "–"; }

}  // namespace

RepetitionDisplay RepetitionDisplay::make(const BreathPacer& pacer, const LiveTrace& trace, double segmentStart,
                                          double size) {
    RepetitionDisplay display;
    const Exercise& exercise = pacer.exercise();
    const TrainingLevel level = pacer.level();
    // Lengths below are laid out for a size of 300: at size 150, k is 0.5 and the ring is 120
    // wide.
    const double k = size / 300;
    const std::optional<RepetitionProgress> progress = RepetitionProgress::at(exercise, level, pacer.segmentsDone());

    // Without the pattern the pacer names there is nothing to aim at: target 0 and no texts.
    const bool hasPattern = pacer.patternIndex() < exercise.patterns.size() &&
                            !exercise.patterns[pacer.patternIndex()].segments.empty();
    double done = 0;
    double target = 0;
    bool scored = false;
    if (hasPattern) {
        const std::vector<Exercise::Segment>& segments = exercise.patterns[pacer.patternIndex()].segments;
        const std::size_t scoredIndex = scoredSegmentIndex(segments, exercise);
        scored = scoredIndex == pacer.segmentIndex();
        std::vector<LiveTrace::Point> recent;
        // Points from before the segment are left out, so earlier work does not count towards this
        // one.
        for (const LiveTrace::Point& point : trace.points())
            if (point.time >= segmentStart) recent.push_back(point);
        done = RepetitionProgress::work(recent);
        // Taken from the scored segment even while another one runs; the lead-in's reduction is
        // applied later.
        target = targetWork(segments[scoredIndex], exercise, level, pacer.lung());
    }
    const double share = fillShare(done, target, scored);
    const bool aimed = target > 0 && std::isfinite(target);
    // Without a usable target the disc rests at the size discScale gives for a share of 0.
    const double scale = aimed ? discScale(share, scored) : (scored ? 0.35 : 1.0);

    // With more repetitions than mostDots, or no known total, the dots stay empty and only the
    // counter text shows progress.
    if (progress && progress->total && *progress->total > 0 && *progress->total <= mostDots) {
        const std::int64_t total = *progress->total;
        for (std::int64_t index = 0; index < total; ++index) {
            // Taking off 90 degrees puts the first dot at the top, as y grows downwards. Four dots
            // stand at -90, 0, 90 and 180: top, right, bottom, left.
            const double angle = (static_cast<double>(index) / static_cast<double>(total) * 360 - 90) *
                                 std::numbers::pi / 180;
            // Offsets are from the centre, and 140 lies outside the ring's radius of 120. With 3
            // done, dots 0 to 2 are filled and dot 3 is current; once all are done, none is.
            display.dots.push_back(QVariantMap{{QStringLiteral("x"), 140 * k * std::cos(angle)},
                                               {QStringLiteral("y"), 140 * k * std::sin(angle)},
                                               {QStringLiteral("filled"), index < progress->done},
                                               {QStringLiteral("current"), index == progress->done}});
        }
    }
    display.dotDiameter = 12 * k;
    display.ringDiameter = 240 * k;
    display.discDiameter = scale * 240 * k;
    // A completed lead-in keeps the accent colour; green is kept for a scored target that has been
    // reached.
    const QString discRole = scored && share >= 1 ? QStringLiteral("green") : QStringLiteral("accent");
    display.discColor = ColorRoles::color(discRole);
    display.discFill = ColorRoles::color(discRole, 0.25);
    if (progress && hasPattern) {
        // The minimum holds the counter at "8 of 8" after the last repetition instead of moving on
        // to 9.
        display.counterText = progress->total ? QString::fromStdString(fmt::format(
                                                    "Repetition {} of {}", std::min(*progress->total, progress->done + 1),
                                                    *progress->total))
                                              : QString::fromStdString(fmt::format("Repetition {}", progress->done + 1));
    }
    if (hasPattern) {
        // Reduced just as in fillShare, so the number shown and the disc agree.
        const double shown = scored ? target : target * leadInShare;
        display.workText = QString::fromStdString("Work " + oneDecimal(done) + " J of " + oneDecimal(shown) + " J");
        display.spokenWork = QString::fromStdString("Work " + oneDecimal(done) + " of " + oneDecimal(shown) + " joules");
    }
    QStringList spoken = {display.counterText, display.spokenWork};
    // Drops texts left unset, which would otherwise leave a stray comma.
    spoken.removeAll(QString());
    display.accessibleText = spoken.join(QStringLiteral(", "));
    return display;
}

// The first segment with an intensity wins, then the first inhale if the exercise has a work
// target, else the last segment. Without intensities, out-in-out gives index 1 with a work target
// and 2 without. An empty list gives 0, which must not be used as an index.
std::size_t RepetitionDisplay::scoredSegmentIndex(const std::vector<Exercise::Segment>& segments,
                                                  const Exercise& exercise) {
    for (std::size_t index = 0; index < segments.size(); ++index)
        if (segments[index].intensity) return index;
    if (exercise.workTarget)
        for (std::size_t index = 0; index < segments.size(); ++index)
            if (segments[index].direction == Exercise::Direction::in) return index;
    return segments.empty() ? 0 : segments.size() - 1;
}

// The exercise's own work target outranks the segment's intensity, and half is used when neither
// is set. The pressure matches the segment's direction and counts by size, whatever its sign.
double RepetitionDisplay::targetWork(const Exercise::Segment& segment, const Exercise& exercise, TrainingLevel level,
                                     const LungState& lung) {
    const double share = exercise.workTarget ? (*exercise.workTarget)[level]
                         : segment.intensity ? (*segment.intensity)[level]
                                             : 0.5;
    const double strength = segment.direction == Exercise::Direction::out ? std::fabs(lung.maxExpiratoryPressure())
                                                                          : std::fabs(lung.maxInspiratoryPressure());
    return BreathWorkTracker::targetWork(share, strength, lung.vitalCapacity() / 1000);
}

// Written as !(target > 0) so that a NaN target is refused as well. Work beyond the target is
// capped at 1.
double RepetitionDisplay::fillShare(double done, double target, bool scored) {
    if (!(target > 0) || !std::isfinite(target) || !std::isfinite(done)) return 0;
    return std::min(done / (scored ? target : target * leadInShare), 1.0);
}

// A full lead-in ends at 1 - 0.65 = 0.35, the size at which a scored segment starts, so the disc
// shrinks and then grows from the same point.
double RepetitionDisplay::discScale(double share, bool scored) {
    return scored ? 0.35 + 0.65 * share : 1 - 0.65 * share;
}

}  // namespace ventaro
