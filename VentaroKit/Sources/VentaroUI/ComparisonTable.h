#pragma once

// A comparison table: the header and its rows, and the same as the cells of a four-column grid
// (label, now, then, change) for the layout that fits the width.

#include <vector>

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroUI/ComparisonHeader.h"
#include "VentaroUI/DeltaRow.h"

namespace ventaro {

struct ComparisonTable {
    Q_GADGET
    QML_VALUE_TYPE(comparisonTable)
    Q_PROPERTY(ventaro::ComparisonHeader header MEMBER header)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QVariantList cells MEMBER cells)

public:
    ComparisonHeader header;
    QVariantList rows;   // the DeltaRow values, in order
    // Four a row, the header's first: maps with "text", "spoken", "glyph", "color" (absent for
    // the default colour), "bold", "caption" and "hidden" (a cell a screen reader skips).
    QVariantList cells;

    static ComparisonTable make(const ComparisonHeader& header, const std::vector<DeltaRow>& rows);

    friend bool operator==(const ComparisonTable&, const ComparisonTable&) = default;
};

}  // namespace ventaro
