/*
 * Feeds the history list with row keys and loads the sessions behind them when a row asks for its
 * data. A save in the history store triggers reload(), which swaps the keys and then announces the
 * change. The row actions look their session up through record(), so they have to cope with a row
 * that has gone or cannot be read. Failed deletes end up in one error text, and a failed export is
 * handed to the sharing object.
 */
#include "Pneumora/History/SessionListModel.h"

#include <QQmlEngine>

#include "Pneumora/History/RowDeletion.h"
#include "Pneumora/History/SessionDetailModel.h"
#include "VentaroCore/SessionCSV.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroUI/CSVExportName.h"
#include "VentaroUI/DateText.h"
#include "VentaroUI/RecordSummary.h"
#include "VentaroUI/ShownText.h"

namespace ventaro {

namespace {
// Newest first, as shown. The rows read no curves: those load when a session's detail or table
// asks for them.
FetchDescriptor<TrainingRecord> shownOrder() {
    using V = TrainingRecord::Values;
    FetchDescriptor<TrainingRecord> all;
    // sessionsFile() relies on this order too, as it walks the result backwards.
    all.sortBy(&V::date, SortOrder::reverse)
        .fetchOnly(&V::date, &V::exerciseName, &V::level, &V::totalTime, &V::compliance, &V::score, &V::breathCount,
                   &V::inhaleDial, &V::exhaleDial, &V::exerciseID, &V::averagePower, &V::maxInhalePressure,
                   &V::apneaPersonalBest);
    return all;
}
}  // namespace

SessionListModel::SessionListModel(HistoryStore& history, FileSharing* sharing, QObject* parent)
    : RowReplacingModel(parent), history_(history), sharing_(sharing), records_(shownOrder()) {
    connect(&history_, &HistoryStore::saved, this, &SessionListModel::reload);
    // The signal comes with the next save, so the first rows have to be read here.
    reload();
}

void SessionListModel::reload() {
    records_.forget();
    // The rows are keys themselves, so the function that names a row's key returns its argument.
    replaceRows(records_.rows(), records_.read(history_.context()), [](std::int64_t row) { return row; },
                [this] { records_.forget(); });
    // Sent after the rows are replaced, so whoever reads count on it gets the new number. It is
    // also sent when the rows turn out the same.
    emit changed();
}

// A flat list: a row has no children, so a valid parent gives 0.
int SessionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SessionListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const std::shared_ptr<TrainingRecord> shown = record(index.row());
    if (!shown) return {};
    switch (role) {
        case nameRole: return ShownText::line(shown->exerciseName());
        case dateRole: return QString::fromStdString(DateText::format(shown->date(), u"dMMMjmm"));
        case levelAndDialRole: return ShownText::line(RecordSummary::levelAndDial(*shown));
        case summaryRole: return QString::fromStdString(RecordSummary::historySummary(*shown));
        default: return {};
    }
}

QHash<int, QByteArray> SessionListModel::roleNames() const {
    return {{nameRole, "name"}, {dateRole, "date"}, {levelAndDialRole, "levelAndDial"}, {summaryRole, "summary"}};
}

SessionDetailModel* SessionListModel::detail(int row) {
    const std::shared_ptr<TrainingRecord> shown = record(row);
    if (!shown) return nullptr;
    try {
        auto* detail = new SessionDetailModel(shown, history_.context());
        detail->setSharing(sharing_);
        // The model has no parent, so QML's garbage collector may delete it once nothing in QML
        // refers to it any more.
        QQmlEngine::setObjectOwnership(detail, QQmlEngine::JavaScriptOwnership);
        return detail;
    } catch (const DatabaseError&) {
        return nullptr;  // deleted behind the list's back: the next reload drops the row
    }
}

bool SessionListModel::hasBreaths(int row) const {
    try {
        const std::shared_ptr<TrainingRecord> shown = record(row);
        // A list that was kept but is empty counts as having breaths. Reading the breaths can
        // reach the database, which is why this stands inside the try.
        return shown && shown->breaths().has_value();
    } catch (const DatabaseError&) {
        return false;
    }
}

void SessionListModel::shareBreaths(int row) {
    FileSharing* sharing = sharing_;
    // hasBreaths() has already turned away a missing session and missing breaths, and the
    // dereferences below rely on that.
    if (sharing == nullptr || !hasBreaths(row)) return;
    const std::shared_ptr<TrainingRecord> shown = record(row);
    sharing->share(CSVFile{SessionCSV::breaths(*shown->breaths()),
                           RecordSummary::tableFileName(*shown, " breaths")});
}

CSVFile SessionListModel::sessionsFile(Date now, const Calendar& calendar) const {
    const auto all = history_.context().fetch(shownOrder());
    std::vector<SessionCSV::SummaryRow> rows;
    rows.reserve(all.size());
    // The fetch gives newest first and the table wants oldest first: sessions of the 3rd, 2nd and
    // 1st are written as 1st, 2nd, 3rd.
    for (auto record = all.rbegin(); record != all.rend(); ++record) rows.push_back((*record)->csvSummaryRow());
    return {SessionCSV::summary(rows), CSVExportName::fileName("Pneumora sessions " + CSVExportName::stamp(now, calendar))};
}

void SessionListModel::shareAllSessions() {
    FileSharing* sharing = sharing_;
    if (sharing == nullptr || count() == 0) return;
    try {
        // The fetch behind the table can throw, and the error must not escape into QML, so its
        // text goes to the sharing object.
        sharing->share(sessionsFile(history_.now()));
    } catch (const DatabaseError& error) {
        sharing->failExport(QString::fromUtf8(error.what()));
    }
}

void SessionListModel::remove(const QList<int>& rows) {
    setDeleteError(deleteRows<TrainingRecord>(history_.context(), rows, count(), [this](int row) { return record(row); }));
}

qint64 SessionListModel::key(int row) const { return records_.key(row); }

QString SessionListModel::deleteQuestion(int row) const {
    const QModelIndex shown = index(row);
    // Both texts are filled in by a single arg() call, so a session name that itself contains "%2"
    // is not replaced by the date.
    return QStringLiteral("Delete \u201c%1\u201d from %2?")
        .arg(data(shown, nameRole).toString(), data(shown, dateRole).toString());
}

void SessionListModel::removeKey(qint64 key) {
    // When the session is gone, an earlier error text stays as it was.
    if (const auto shown = records_.find(history_.context(), key))
        setDeleteError(HistoryWrites::remove(history_.context(), shown));
}

void SessionListModel::setDeleteError(QString error) {
    // The same text again sends no signal, so a second failure with an equal message goes
    // unannounced.
    if (deleteError_ == error) return;
    deleteError_ = std::move(error);
    emit deleteErrorChanged();
}

}  // namespace ventaro
