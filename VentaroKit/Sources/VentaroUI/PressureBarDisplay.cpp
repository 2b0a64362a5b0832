/*
 * Turns the latest pressure and the pacer's target into the values, texts and rectangles of the
 * bar. make() reads the last trace point, converts it from cmH₂O to hPa, normalises it and the
 * target by the user's strengths, and derives colours, texts and the chart from them. Normalised
 * values are positive for a breath in, although its pressure is negative. zone(), targetLine() and
 * bar() then scale the stored live and target to a given size, with y growing downwards.
 */
#include "VentaroUI/PressureBarDisplay.h"

#include <algorithm>
#include <cmath>

#include "VentaroCore/FollowTheLine.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroCore/Units.h"
#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/SpokenValue.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

QString centimetres(double hectopascal, const char* prefix) {
    // The sign is dropped because directionText tells the direction; a reading that is not finite
    // shows a dash.
    const double value = std::fabs(Units::cmH2O(hectopascal));
    const std::string number = std::isfinite(value) ? numberFormat::fixed(value, 0) : "–";
    return QString::fromStdString(prefix + number + " cmH₂O");
}

}  // namespace

PressureBarDisplay PressureBarDisplay::make(const BreathPacer& pacer, const LiveTrace& trace) {
    PressureBarDisplay display;
    const LungState& lung = pacer.lung();
    const auto normalized = [&lung](double hectopascal) {
        return FollowTheLine::normalize(hectopascal, lung.maxInspiratoryPressure(), lung.maxExpiratoryPressure());
    };
    const double pressure = trace.points().empty() ? 0 : trace.points().back().pressure / Units::cmH2OPerHectopascal;
    const double live = normalized(pressure);
    std::optional<double> target = pacer.targetPressure();
    // Dropped before anything reads it, so a target that is not finite gives no zone, text or
    // chart rule.
    if (target && !std::isfinite(*target)) target.reset();
    display.live = std::clamp(live, -1.0, 1.0);
    if (target) {
        const double goal = normalized(*target);
        display.hasTarget = true;
        display.target = std::clamp(goal, -1.0, 1.0);
        // Compares the values before clamping, so a live 1.1 does not reach a goal of 1.2 though
        // both draw at 1. The product is positive only when both lie on the same side of zero:
        // −0.6 against 0.5 gives −0.3, not reached.
        display.reached = live * goal > 0 && std::fabs(goal) <= std::fabs(live);
        display.targetText = centimetres(*target, "Target ");
        display.targetColor = ColorRoles::color(display.reached ? QStringLiteral("green") : QStringLiteral("orange"));
        display.targetGlyph = SymbolFont::glyph("target");
    }
    display.barColor = ColorRoles::color(display.reached ? QStringLiteral("green") : QStringLiteral("accent"));
    display.pressureText = centimetres(pressure, "");
    // Pressures from −0.5 to 0.5 hPa, both ends included, count as none.
    display.directionText = pressure < -0.5  ? QStringLiteral("Breath-in")
                            : pressure > 0.5 ? QStringLiteral("Breath-out")
                                             : QStringLiteral("No pressure");
    // The chart works in the trace's cmH₂O, so the target is converted from hPa.
    display.chart = PressureChart::make(trace, target ? std::optional(Units::cmH2O(*target)) : std::nullopt);
    display.spokenValue = QString::fromStdString(spokenValueOf(pressure, target, display.reached));
    return display;
}

QString PressureBarDisplay::widestPressureText() {
    // Three digits: no breath reaches 1000 cmH₂O.
    return centimetres(999 / Units::cmH2O(1), "");
}

double PressureBarDisplay::leastHeight(double textsHeight, double chartLeastHeight) const {
    const double texts = std::isfinite(textsHeight) ? std::max(0.0, textsHeight) : 0;
    const double leastChart = std::isfinite(chartLeastHeight) ? std::max(0.0, chartLeastHeight) : 0;
    // The texts get the 0.4 of the height that the chart leaves: texts of 80 need 200, a chart of
    // 90 needs 150, and the larger wins.
    return std::max(texts / (1 - chartShare()), leastChart / chartShare());
}

QRectF PressureBarDisplay::zone(double width, double height) const {
    if (!hasTarget) return {};
    const double level = height / 2 - target * height / 2;
    return target > 0 ? QRectF(0, 0, width, std::max(level, 0.0)) : QRectF(0, level, width, std::max(height - level, 0.0));
}

QRectF PressureBarDisplay::targetLine(double width, double height) const {
    if (!hasTarget) return {};
    return {0, height / 2 - target * height / 2 - 1.5, width, 3};
}

QRectF PressureBarDisplay::bar(double width, double height) const {
    const double middle = height / 2;
    const double top = middle - live * height / 2;
    // The rectangle starts at the higher edge: in a height of 200, live 0.6 spans 40 to 100 and
    // live −0.25 spans 100 to 125.
    return {10, std::min(middle, top), std::max(width - 20, 0.0), std::max(std::fabs(top - middle), 2.0)};
}

std::string PressureBarDisplay::spokenValueOf(double pressure, std::optional<double> target, bool reached) {
    std::string spoken = SpokenValue::pressure(Units::cmH2O(pressure));
    if (target) {
        spoken += (spoken.empty() ? "" : ", ") + std::string("target ") + SpokenValue::amount(Units::cmH2O(*target));
        if (reached) spoken += ", reached";
    }
    return spoken;
}

}  // namespace ventaro
