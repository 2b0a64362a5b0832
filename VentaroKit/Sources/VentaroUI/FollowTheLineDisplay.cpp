/*
 * Computes one frame of the display from the pacer's clock, the exercise's line and the recorded
 * trace. make() takes the knots around the present time, samples the target through them,
 * normalises the user's pressures to the same scale, and derives the colour and the spoken text
 * from whether the two agree. It keeps no state between frames.
 */
#include "VentaroUI/FollowTheLineDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/Units.h"
#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {

FollowTheLineDisplay FollowTheLineDisplay::make(const FollowTheLine& line, const BreathPacer& pacer,
                                                const LiveTrace& trace, double halfWindow) {
    FollowTheLineDisplay display;
    const double now = pacer.chapterTime();
    const double from = now - halfWindow;
    const double to = now + halfWindow;
    const std::vector<FollowTheLine::Knot> knots =
        line.knots(pacer.segmentsDone(), now - pacer.segmentValue(), from, to);
    const double limit = range(line.scale);
    display.now = now;
    display.xDomain = {from, to};
    display.yDomain = {-limit, limit};
    // Without knots both paths stay empty; the target below is still asked for.
    if (!knots.empty()) {
        for (const double time : sampleTimes(knots, now, halfWindow)) {
            const QPointF point(time, FollowTheLine::value(time, knots));
            // The point at now goes into both paths, so the faded part and the coming part meet
            // without a gap. sampleTimes always supplies that point.
            if (time <= now) display.pastPath.push_back(point);
            if (time >= now) display.comingPath.push_back(point);
        }
    }
    const LungState& lung = pacer.lung();
    // The trace holds cmH₂O and the strengths are in hPa, hence the division. Breathing in is a
    // negative pressure and comes out positive: −75 hPa at a strength of 75 hPa gives 1.
    const auto normalized = [&lung](double cmH2O) {
        return FollowTheLine::normalize(cmH2O / Units::cmH2OPerHectopascal, lung.maxInspiratoryPressure(),
                                        lung.maxExpiratoryPressure());
    };
    // Trace times are in seconds and the window in milliseconds. Points beyond the range are drawn
    // at its edge, not left out.
    for (const LiveTrace::Point& point : trace.points())
        if (point.time * 1000 >= from)
            display.userPath.push_back({point.time * 1000, std::clamp(normalized(point.pressure), -limit, limit)});
    const double user = trace.points().empty() ? 0 : normalized(trace.points().back().pressure);
    const double target = FollowTheLine::value(now, knots);
    display.hasUser = !trace.points().empty();
    display.userNow = std::clamp(user, -limit, limit);
    // Judged by the pressure before it is held in the range, so a dot resting at the edge is not
    // taken for the value there.
    display.onLine = FollowTheLine::isOnLine(user, target);
    display.userColor = ColorRoles::color(display.onLine ? QStringLiteral("green") : QStringLiteral("accent"));
    const double pressure = trace.points().empty() ? 0 : trace.points().back().pressure;
    display.spokenValue = QString::fromStdString(spokenValueOf(pressure, target, display.onLine));
    return display;
}

// The floor keeps the range above zero for a scale of 0, so the y domain has a height and the
// bounds given to std::clamp stay in order.
double FollowTheLineDisplay::range(double scale) { return std::max(1.5 * scale, 0.4); }

std::vector<double> FollowTheLineDisplay::sampleTimes(const std::vector<FollowTheLine::Knot>& knots, double now,
                                                      double halfWindow) {
    std::vector<double> times = {now - halfWindow, now, now + halfWindow};
    for (const FollowTheLine::Knot& knot : knots)
        if (knot.time >= now - halfWindow && knot.time <= now + halfWindow) times.push_back(knot.time);
    std::sort(times.begin(), times.end());
    // unique drops only equal neighbours, so the sort has to come first. A knot exactly at now or
    // at an end of the window is thus kept once.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

std::string FollowTheLineDisplay::spokenValueOf(double pressure, double target, bool onLine) {
    std::string spoken = SpokenValue::pressure(pressure);
    // A share that is not finite cannot be said as a percentage: the target part is left out.
    if (const auto percent = checkedRound<std::int64_t>(std::fabs(target) * 100)) {
        const std::string part = *percent != 0 ? "target " + std::to_string(*percent) + " percent of your " +
                                                     (target > 0 ? "breath-in" : "breath-out") + " strength"
                                               : "target no pressure";
        spoken += (spoken.empty() ? "" : ", ") + part;
    }
    return spoken + (spoken.empty() ? "" : ", ") + (onLine ? "on the line" : "off the line");
}

// A label height of 20 gives 2 × 26 + 80 = 132. A negative or non-finite height counts as 0 and
// leaves the two margins, 12.
double FollowTheLineDisplay::leastHeight(double labelHeight) const {
    const double line = std::isfinite(labelHeight) ? std::max(0.0, labelHeight) : 0;
    return 2 * (line + labelMargin) + 4 * line;
}

}  // namespace ventaro
