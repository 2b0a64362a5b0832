#include "Pneumora/History/LungTestListModel.h"

#include "Pneumora/History/RowDeletion.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroUI/DateText.h"
#include "VentaroUI/RecordSummary.h"

namespace ventaro {

LungTestListModel::LungTestListModel(HistoryStore& history, QObject* parent)
    : QAbstractListModel(parent), history_(history) {
    connect(&history_, &HistoryStore::saved, this, &LungTestListModel::reload);
    reload();
}

void LungTestListModel::reload() {
    beginResetModel();
    try {
        FetchDescriptor<LungTestRecord> all;
        all.sortBy(&LungTestRecord::Values::date);
        records_ = history_.context().fetch(all);
    } catch (const DatabaseError&) {
        records_.clear();  // an unreadable history shows as an empty one
    }
    endResetModel();
    emit changed();
}

int LungTestListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant LungTestListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const LungTestRecord& record = *shown(index.row());
    switch (role) {
        case dateRole: return QString::fromStdString(DateText::format(record.date(), u"yMMMdjmm"));
        case summaryRole: return QString::fromStdString(RecordSummary::historySummary(record));
        default: return {};
    }
}

QHash<int, QByteArray> LungTestListModel::roleNames() const { return {{dateRole, "date"}, {summaryRole, "summary"}}; }

void LungTestListModel::remove(const QList<int>& rows) {
    QString error = deleteRows<LungTestRecord>(history_.context(), rows, count(), [this](int row) { return shown(row); });
    if (deleteError_ == error) return;
    deleteError_ = std::move(error);
    emit deleteErrorChanged();
}

}  // namespace ventaro
