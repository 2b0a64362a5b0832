/*
 * Turns a pressure game and its recent pressure points into shapes in canvas pixels and a sentence
 * for screen readers. Two linear maps, time to x and pressure to y, are shared by the band, the
 * target line, the user's line and the dot, so these stay aligned. The result is computed afresh
 * on each call and keeps no state between frames.
 */
#include "VentaroUI/TrackingCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"
#include "VentaroUI/SpokenValue.h"

namespace ventaro {
namespace {

// Every sampleStep from the left edge's time up to and including the right edge's, none negative.
std::vector<double> sampleTimes(double time) {
    // The 9 s span gives 181 sample times. At game time 2 the window starts at -4, and dropping
    // the negative times leaves 0 to 5.
    const double start = time - TrackingCanvas::past;
    const double span = TrackingCanvas::past + TrackingCanvas::ahead;
    // The small allowance keeps the last sample that steps of 0.05 reach only up to rounding.
    const auto count = static_cast<int>(std::floor(span / TrackingCanvas::sampleStep + 1e-6));
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double t = start + TrackingCanvas::sampleStep * i;
        if (t >= 0) times.push_back(t);
    }
    return times;
}

}  // namespace

TrackingCanvas TrackingCanvas::make(const TrackingGame& game, const History& history, double width, double height) {
    TrackingCanvas canvas;
    canvas.zeroY = height / 2;
    canvas.spokenValue = QString::fromStdString(spokenValueOf(game, history));
    // One range serves both directions, taken from the stronger side, which keeps zero in the
    // middle. The factor 1.3 leaves headroom above the last level's amplitude.
    const double range = TrackingGame::levels.back().amplitude * 1.3 *
                         std::max(game.maxInspiratory(), game.maxExpiratory());
    // The negated comparisons also catch NaN, which would fail a plain "<= 0" test. The zero line
    // and the spoken text are already set at this point.
    if (!(range > 0) || !std::isfinite(range) || !(width > 0) || !(height > 0)) return canvas;

    const double start = game.time() - past;
    const auto x = [&](double t) { return (t - start) / (past + ahead) * width; };
    // Pixel y grows downwards, so -range lands on 0, the top edge, and +range on the full height.
    // The clamp holds stronger pressures at the edge.
    const auto y = [&](double p) { return height / 2 + std::clamp(p, -range, range) / range * height / 2; };

    const std::vector<double> times = sampleTimes(game.time());
    QPolygonF upper;
    for (const double t : times) {
        const double target = game.target(t);
        const double tolerance = game.tolerance(t);
        canvas.band << QPointF(x(t), y(target - tolerance));
        upper << QPointF(x(t), y(target + tolerance));
        canvas.target << QPointF(x(t), y(target));
    }
    for (auto point = upper.crbegin(); point != upper.crend(); ++point) canvas.band << *point;
    // constFirst needs a point to return, and there is none when the whole window lies before time
    // 0.
    if (!canvas.band.isEmpty()) canvas.band << canvas.band.constFirst();

    for (const TrackingGameController::Point& point : history) canvas.user << QPointF(x(point.time), y(point.pressure));
    canvas.userRole = game.isInBand() ? QStringLiteral("green") : QStringLiteral("accent");
    canvas.hasDot = !history.empty();
    // The dot takes the game time, not its point's own time, so it stays at 6/9 of the width even
    // when the newest reading is a little old.
    if (canvas.hasDot) canvas.dot = QPointF(x(game.time()), y(history.back().pressure));
    return canvas;
}

std::string TrackingCanvas::spokenValueOf(const TrackingGame& game, const History& history) {
    const double pressure = history.empty() ? 0 : history.back().pressure;
    std::string text = SpokenValue::pressure(Units::cmH2O(pressure)) + ", target ";
    // The sign is spoken as a direction, so the number itself is given without it.
    const double target = game.target(game.time());
    if (std::abs(target) < 0.5) text += "no pressure";
    else
        text += numberFormat::fixed(std::abs(Units::cmH2O(target)), 0) + " centimeters of water" +
                (target < 0 ? " breath-in" : " breath-out");
    return text + (game.isInBand() ? ", on the line" : ", off the line");
}

}  // namespace ventaro
