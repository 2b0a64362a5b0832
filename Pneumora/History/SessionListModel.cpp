#include "Pneumora/History/SessionListModel.h"

#include <QQmlEngine>

#include "Pneumora/History/RowDeletion.h"
#include "Pneumora/History/SessionDetailModel.h"
#include "VentaroCore/SessionCSV.h"
#include "VentaroCore/UnicodeText.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroUI/CSVExportName.h"
#include "VentaroUI/DateText.h"
#include "VentaroUI/RecordSummary.h"

namespace ventaro {

SessionListModel::SessionListModel(HistoryStore& history, FileSharing* sharing, QObject* parent)
    : QAbstractListModel(parent), history_(history), sharing_(sharing) {
    connect(&history_, &HistoryStore::saved, this, &SessionListModel::reload);
    reload();
}

void SessionListModel::reload() {
    beginResetModel();
    try {
        using V = TrainingRecord::Values;
        FetchDescriptor<TrainingRecord> all;
        // The rows read no curves: those load when a session's detail or table asks for them.
        all.sortBy(&V::date, SortOrder::reverse)
            .fetchOnly(&V::date, &V::exerciseName, &V::level, &V::totalTime, &V::compliance, &V::score,
                       &V::breathCount, &V::inhaleDial, &V::exhaleDial, &V::exerciseID, &V::averagePower,
                       &V::maxInhalePressure, &V::apneaPersonalBest);
        records_ = history_.context().fetch(all);
    } catch (const DatabaseError&) {
        records_.clear();  // an unreadable history shows as an empty one
    }
    endResetModel();
    emit changed();
}

namespace {
QString rowText(const std::string& text) {
    return QString::fromStdString(unicodeText::graphemePrefix(text, SessionListModel::rowTextLimit));
}
}  // namespace

int SessionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SessionListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const TrainingRecord& record = *records_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case nameRole: return rowText(record.exerciseName());
        case dateRole: return QString::fromStdString(DateText::format(record.date(), u"dMMMjmm"));
        case levelAndDialRole: return rowText(RecordSummary::levelAndDial(record));
        case summaryRole: return QString::fromStdString(RecordSummary::historySummary(record));
        default: return {};
    }
}

QHash<int, QByteArray> SessionListModel::roleNames() const {
    return {{nameRole, "name"}, {dateRole, "date"}, {levelAndDialRole, "levelAndDial"}, {summaryRole, "summary"}};
}

SessionDetailModel* SessionListModel::detail(int row) {
    if (!isRow(row)) return nullptr;
    try {
        auto* detail = new SessionDetailModel(records_[static_cast<std::size_t>(row)], history_.context());
        detail->setSharing(sharing_);
        QQmlEngine::setObjectOwnership(detail, QQmlEngine::JavaScriptOwnership);
        return detail;
    } catch (const DatabaseError&) {
        return nullptr;  // deleted behind the list's back: the next reload drops the row
    }
}

bool SessionListModel::hasBreaths(int row) const {
    try {
        return isRow(row) && records_[static_cast<std::size_t>(row)]->breaths().has_value();
    } catch (const DatabaseError&) {
        return false;
    }
}

void SessionListModel::shareBreaths(int row) {
    FileSharing* sharing = sharing_;
    if (sharing == nullptr || !hasBreaths(row)) return;
    const TrainingRecord& record = *records_[static_cast<std::size_t>(row)];
    sharing->share(CSVFile{SessionCSV::breaths(*record.breaths()),
                           CSVExportName::fileName(RecordSummary::exportBaseName(record) + " breaths")});
}

CSVFile SessionListModel::sessionsFile(Date now, const Calendar& calendar) const {
    std::vector<SessionCSV::SummaryRow> rows;
    rows.reserve(records_.size());
    for (auto record = records_.rbegin(); record != records_.rend(); ++record) rows.push_back((*record)->csvSummaryRow());
    return {SessionCSV::summary(rows), CSVExportName::fileName("Pneumora sessions " + CSVExportName::stamp(now, calendar))};
}

void SessionListModel::shareAllSessions() {
    FileSharing* sharing = sharing_;
    if (sharing == nullptr || records_.empty()) return;
    try {
        sharing->share(sessionsFile(history_.now()));
    } catch (const DatabaseError& error) {
        sharing->failExport(QString::fromUtf8(error.what()));
    }
}

void SessionListModel::remove(const QList<int>& rows) {
    QString error = deleteRows<TrainingRecord>(history_.context(), rows, count(),
                                              [this](int row) { return records_[static_cast<std::size_t>(row)]; });
    if (deleteError_ == error) return;
    deleteError_ = std::move(error);
    emit deleteErrorChanged();
}

}  // namespace ventaro
