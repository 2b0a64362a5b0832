/*
 * Flattens a header and its delta rows into one list of grid cells, keeping the rows beside it as
 * QVariants. The cells are maps built by one helper, and their position alone says which column
 * they belong to, so the header and the rows must both add exactly four.
 */
#include "VentaroUI/ComparisonTable.h"

#include <QVariantMap>

#include "VentaroUI/ColorRoles.h"

namespace ventaro {
namespace {

// Bits that can be combined with | and are tested one by one, so a new style needs the next free
// power of two.
enum Style { plain = 0, bold = 1, caption = 2, hidden = 4 };

QVariant cell(const QString& text, int style = plain, const QColor& color = {}, const QString& spoken = {},
              const QString& glyph = {}) {
    QVariantMap map{{QStringLiteral("text"), text},
                    {QStringLiteral("spoken"), spoken.isEmpty() ? text : spoken},
                    {QStringLiteral("glyph"), glyph},
                    {QStringLiteral("bold"), (style & bold) != 0},
                    {QStringLiteral("caption"), (style & caption) != 0},
                    {QStringLiteral("hidden"), (style & hidden) != 0}};
    // A default QColor is invalid, which is how the label and current cells come to have no such
    // key.
    if (color.isValid()) map.insert(QStringLiteral("color"), color);
    return map;
}

}  // namespace

ComparisonTable ComparisonTable::make(const ComparisonHeader& header, const std::vector<DeltaRow>& rows) {
    ComparisonTable table;
    table.header = header;
    const QColor secondary = ColorRoles::color(QStringLiteral("secondary"));
    table.cells = {
        cell({}, hidden),
        cell(ComparisonHeader::nowTitle(), caption, secondary),
        cell(header.date, caption, secondary),
        cell(ComparisonHeader::changeTitle(), caption, secondary),
    };
    for (const DeltaRow& row : rows) {
        table.rows.push_back(QVariant::fromValue(row));
        table.cells.push_back(cell(row.label));
        table.cells.push_back(cell(row.current, bold, {}, row.spokenCurrent));
        table.cells.push_back(cell(row.previous, plain, secondary, row.spokenPrevious));
        table.cells.push_back(cell(row.changeText, plain, row.color, row.spokenChange, row.glyph));
    }
    return table;
}

}  // namespace ventaro
