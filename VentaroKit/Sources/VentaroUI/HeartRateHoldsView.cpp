/*
 * Turns breath holds into the text blocks a list shows. rows() calls headline(), detail() and
 * oxygenLine() for each hold and packs the results into a map, together with one joined text for a
 * screen reader. The line builders read nothing but the hold passed in, and a missing optional
 * figure drops its part or changes the wording.
 */
#include "VentaroUI/HeartRateHoldsView.h"

#include <QVariantMap>

#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroUI/HeartRateText.h"

namespace ventaro::HeartRateHoldsView {
namespace {

constexpr std::string_view arrow = " \u2192 ";

// The separator goes in once the text has content, so a single part stands alone and no parts give
// an empty text.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " \u00b7 ") + part;
    return text;
}

// Perfusion values are small, so they keep a decimal that HeartRateText::whole would drop.
std::string oneDecimal(double value) { return std::isfinite(value) ? numberFormat::fixed(value, 1) : "–"; }

}  // namespace

QVariantList rows(const std::vector<HeartRateInsights::Hold>& holds) {
    QVariantList result;
    for (const HeartRateInsights::Hold& hold : holds) {
        const double length = hold.end - hold.start;
        // The order matters: the map below picks these lines by index. A hold whose end precedes
        // its start shows a length of zero instead of a negative time.
        const QStringList lines = {QStringLiteral("Hold %1").arg(hold.number),
                                   QString::fromStdString(FreedivingTables::format(length < 0 ? 0 : length)),
                                   QString::fromStdString(headline(hold)), QString::fromStdString(detail(hold)),
                                   QString::fromStdString(oxygenLine(hold))};
        QStringList spoken = lines;
        // Without oxygen or perfusion figures the last line is empty, and joining it would leave a
        // trailing comma in the spoken text.
        spoken.removeAll(QString());
        result.push_back(QVariantMap{
            {QStringLiteral("title"), lines[0]},
            {QStringLiteral("duration"), lines[1]},
            {QStringLiteral("headline"), lines[2]},
            {QStringLiteral("detail"), lines[3]},
            {QStringLiteral("oxygenLine"), lines[4]},
            {QStringLiteral("accessibleText"), spoken.join(QStringLiteral(", "))},
        });
    }
    return result;
}

// The low decides first: with no low there is nothing to show, even if a starting rate exists.
std::string headline(const HeartRateInsights::Hold& hold) {
    if (!hold.lowest) return "No readings";
    if (!hold.atStart) return "low " + HeartRateText::bpm(hold.lowest->value);
    return HeartRateText::whole(*hold.atStart) + std::string(arrow) + HeartRateText::bpm(hold.lowest->value);
}

std::string detail(const HeartRateInsights::Hold& hold) {
    std::vector<std::string> parts;
    if (hold.atStart && hold.lowest) {
        // Positive when the rate fell. From 72 at the start to 55 at 165 s, in a hold begun at 100
        // s, this reads "Down 17 in 1:05". A rise is negated so that "Up" is followed by a
        // positive number, and it names no time.
        const double drop = *hold.atStart - hold.lowest->value;
        if (drop >= 0)
            parts.push_back("Down " + HeartRateText::whole(drop) + " in " +
                            FreedivingTables::format(hold.lowest->time - hold.start));
        else
            parts.push_back("Up " + HeartRateText::whole(-drop));
    }
    if (hold.rebound) parts.push_back("rebound " + HeartRateText::whole(hold.rebound->value));
    if (hold.afterRest) parts.push_back("after the rest " + HeartRateText::whole(*hold.afterRest));
    // The fallback appears when no part could be built; a rebound or a rate after the rest is
    // enough to avoid it.
    return parts.empty() ? "The signal was lost during this hold." : joined(parts);
}

std::string oxygenLine(const HeartRateInsights::Hold& hold) {
    std::vector<std::string> parts;
    // The lowest value is required for this part; a starting value alone adds nothing.
    if (hold.lowestOxygen) {
        std::string part = hold.oxygenAtStart
                               ? "SpO\u2082 " + HeartRateText::whole(*hold.oxygenAtStart) + std::string(arrow) +
                                     HeartRateText::whole(hold.lowestOxygen->value)
                               : "SpO\u2082 lowest " + HeartRateText::whole(hold.lowestOxygen->value);
        // The lowest oxygen can come after the breath hold has ended: an end at 190 s and a low at
        // 215 s give 25 s. A low during the hold or at its end adds no delay.
        const double lag = hold.lowestOxygen->time - hold.end;
        if (lag > 0) part += ", lowest " + HeartRateText::whole(lag) + " s after the hold";
        parts.push_back(part);
    }
    if (hold.lowestPerfusion)
        parts.push_back(hold.perfusionAtStart ? "perfusion " + oneDecimal(*hold.perfusionAtStart) + std::string(arrow) +
                                                    oneDecimal(hold.lowestPerfusion->value)
                                              : "perfusion lowest " + oneDecimal(hold.lowestPerfusion->value));
    return joined(parts);
}

}  // namespace ventaro::HeartRateHoldsView
