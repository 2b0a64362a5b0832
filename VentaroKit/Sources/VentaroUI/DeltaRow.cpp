/*
 * Builds the texts, arrow and colour of one compared figure, and formats signed numbers. The
 * change passes through three cases in order: not finite, within the tolerance, then a real rise
 * or fall. The caller's change text is taken as given and never checked against the delta.
 */
#include "VentaroUI/DeltaRow.h"

#include <cmath>
#include <optional>

#include <fmt/printf.h>

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {

DeltaRow DeltaRow::make(const QString& label, const QString& current, const QString& previous, const MetricDelta& delta,
                        const QString& change, bool judged) {
    DeltaRow row;
    row.label = label;
    row.current = current;
    row.previous = previous;
    row.spokenCurrent = QStringLiteral("now, ") + current;
    row.spokenPrevious = QStringLiteral("last time, ") + previous;
    const QColor secondary = ColorRoles::color(QStringLiteral("secondary"));
    row.color = secondary;
    // Must come before the judgement; returning here leaves symbol and glyph empty.
    if (!std::isfinite(delta.difference())) {
        row.changeText = change;
        row.spokenChange = change;
        return row;
    }
    // Empty means unchanged, so test the optional itself before reading the bool in it.
    const std::optional<bool> improved = delta.isImprovement();
    if (!improved) {
        row.symbol = QStringLiteral("equal");
        row.changeText = QStringLiteral("same");
        row.spokenChange = QStringLiteral("same");
    } else {
        // The arrow follows the sign, the colour the judgement: a fall can be green.
        row.symbol = delta.difference() > 0 ? QStringLiteral("arrow.up") : QStringLiteral("arrow.down");
        row.changeText = change;
        if (judged) {
            row.color = ColorRoles::color(*improved ? QStringLiteral("green") : QStringLiteral("red"));
            row.spokenChange = change + (*improved ? QStringLiteral(", better") : QStringLiteral(", worse"));
        } else {
            row.spokenChange = change;
        }
    }
    row.glyph = SymbolFont::glyph(row.symbol.toStdString());
    return row;
}

std::string DeltaRow::signedChange(double value, std::string_view format) {
    if (!std::isfinite(value)) return "–";
    try {
        const std::string text = fmt::sprintf(std::string(format), value);
        // The sign comes from the value, not the rounded text: 0.4 with "%.0f" gives "+0".
        return value > 0 ? "+" + text : text;
    } catch (const fmt::format_error&) {
        return "–";
    }
}

}  // namespace ventaro
