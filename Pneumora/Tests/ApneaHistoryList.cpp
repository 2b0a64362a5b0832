/*
 * Turns stored apnea records into finished display texts and serves them as list rows. show builds
 * all rows from the records and passes them to replaceRows together with the key that identifies a
 * row; data then only hands out the texts, so a changed record shows after the next call of show.
 */
#include "Pneumora/Tests/ApneaHistoryList.h"

#include <cmath>

#include "Pneumora/Tests/ApneaText.h"
#include "VentaroCore/TimeRange.h"
#include "VentaroUI/HeartRateText.h"

namespace ventaro {

ApneaHistoryList::Row ApneaHistoryList::row(const ApneaRecord& record, bool isBest) {
    // A record without an id gets the key -1, so several such records would share one key.
    Row row{.key = record.id() ? record.id()->rowID : -1,
            .date = QString::fromStdString(ApneaText::dayAndTime(record.date())),
            .duration = QString::fromStdString(ApneaText::duration(record.duration())),
            .isBest = isBest,
            .contraction = {},
            .low = {}};
    if (const auto contraction = record.firstContraction())
        row.contraction = QStringLiteral("contraction ") + QString::fromStdString(ApneaText::duration(*contraction));
    // Trace times count from the hold's start; a hold that is not a time of at least 0 has no window.
    const double duration = record.duration();
    // Only pulse readings from 0 to the duration count; those of the breathe-up lie at negative
    // times, and a lower pulse after the hold is left out too.
    if (const auto heartRate = record.heartRate(); heartRate && duration >= 0 && std::isfinite(duration))
        if (const auto low = heartRate->lowest(TimeRange{0, duration}))
            row.low = QStringLiteral("low ") + QString::fromStdString(HeartRateText::bpm(low->value));
    return row;
}

void ApneaHistoryList::show(const std::vector<std::shared_ptr<ApneaRecord>>& records, std::optional<std::size_t> best) {
    std::vector<Row> rows;
    // Runs backwards with an unsigned index: the test comes before the decrement takes effect in
    // the body, so three records give 2, 1, 0 and an empty list gives no pass. An empty best
    // equals no index, so no row is marked.
    for (std::size_t i = records.size(); i-- > 0;) rows.push_back(row(*records[i], best == i));
    replaceRows(rows_, std::move(rows), [](const Row& shown) { return shown.key; });
}

int ApneaHistoryList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ApneaHistoryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case dateRole: return row.date;
    case durationRole: return row.duration;
    case isBestRole: return row.isBest;
    case contractionRole: return row.contraction;
    case lowRole: return row.low;
    default: return {};
    }
}

QHash<int, QByteArray> ApneaHistoryList::roleNames() const {
    return {{dateRole, "date"},
            {durationRole, "duration"},
            {isBestRole, "isBest"},
            {contractionRole, "contraction"},
            {lowRole, "low"}};
}

}  // namespace ventaro
