/*
 * Feeds the lung test list and its two charts from the saved history. The constructor loads once,
 * and each later HistoryStore::saved signal runs reload, which rebuilds the charts from all values
 * and swaps in the new row keys. Records are fetched through records_ only when data() or a delete
 * asks for them. Deletes report their outcome here but leave the rows alone: those change in
 * reload.
 */
#include "Pneumora/History/LungTestListModel.h"

#include "Pneumora/History/RowDeletion.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroUI/DateText.h"
#include "VentaroUI/RecordSummary.h"

namespace ventaro {

LungTestListModel::LungTestListModel(HistoryStore& history, QObject* parent)
    : RowReplacingModel(parent),
      history_(history),
      // The charts' order read backwards, tests of the same date included.
      records_(FetchDescriptor<LungTestRecord>()
                   .sortBy(&LungTestRecord::Values::date, SortOrder::reverse)
                   .tiesBySaveOrder(SortOrder::reverse)) {
    connect(&history_, &HistoryStore::saved, this, &LungTestListModel::reload);
    reload();
}

void LungTestListModel::reload() {
    HistoryChart::Tests tests;
    try {
        FetchDescriptor<LungTestRecord> all;
        all.sortBy(&LungTestRecord::Values::date);
        tests = history_.context().fetchValues(all);
    } catch (const DatabaseError&) {
        // an unreadable history shows as an empty one
    }
    strengthChart_ = HistoryChart::strength(tests);
    capacityChart_ = HistoryChart::capacity(tests);
    // Pages are held by position, so they go stale when rows move. With a new test at row 0, the
    // record at row 120 (page 1, offset 20) belongs at row 121, yet a kept page 1 would still show
    // it at 120.
    records_.forget();
    replaceRows(records_.rows(), records_.read(history_.context()), [](std::int64_t row) { return row; },
                [this] { records_.forget(); });
    emit changed();
}

int LungTestListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant LungTestListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const std::shared_ptr<LungTestRecord> record = shown(index.row());
    // A row whose record has gone or cannot be read still counts as a row but gives empty values.
    if (!record) return {};
    switch (role) {
        case dateRole: return QString::fromStdString(DateText::format(record->date(), u"yMMMdjmm"));
        case summaryRole: return QString::fromStdString(RecordSummary::historySummary(*record));
        default: return {};
    }
}

QHash<int, QByteArray> LungTestListModel::roleNames() const { return {{dateRole, "date"}, {summaryRole, "summary"}}; }

void LungTestListModel::remove(const QList<int>& rows) {
    // Success returns an empty text, which also clears the error of an earlier delete.
    setDeleteError(deleteRows<LungTestRecord>(history_.context(), rows, count(), [this](int row) { return shown(row); }));
}

qint64 LungTestListModel::key(int row) const { return records_.key(row); }

QString LungTestListModel::deleteQuestion(int row) const {
    return QStringLiteral("Delete the lung test from %1?").arg(data(index(row), dateRole).toString());
}

void LungTestListModel::removeKey(qint64 key) {
    // When the record is no longer found, deleteError keeps its former text.
    if (const auto record = records_.find(history_.context(), key))
        setDeleteError(HistoryWrites::remove(history_.context(), record));
}

void LungTestListModel::setDeleteError(QString error) {
    if (deleteError_ == error) return;
    deleteError_ = std::move(error);
    emit deleteErrorChanged();
}

}  // namespace ventaro
