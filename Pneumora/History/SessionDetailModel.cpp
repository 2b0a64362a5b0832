/*
 * Turns one training record into the texts, charts, row maps and CSV files of its detail screen.
 * The constructor copies the breaths, traces and phases out of the record and derives the holds,
 * the oxygen lag and the timeline from them, so most getters only format what is already there.
 * Whether a table has data is decided in hasTable, on which the share menu and the files both
 * rely. Deleting takes two steps, a question and its confirmation, and ends in either deleted() or
 * an error text.
 */
#include "Pneumora/History/SessionDetailModel.h"

#include <QVariantMap>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/History/SessionDetailText.h"
#include "VentaroCore/SessionCSV.h"
#include "VentaroUI/HeartRateHoldsView.h"
#include "VentaroUI/HeartRateText.h"
#include "VentaroUI/RecordSummary.h"
#include "VentaroUI/ShownText.h"

namespace ventaro {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

struct TableKind {
    SessionDetailModel::Table table;
    const char* kind;
    const char* title;
    const char* symbol;
};

// The order here is the order of the share menu, and each kind is the string that share() matches.
constexpr TableKind tables[] = {
    {SessionDetailModel::Table::breaths, "breaths", "Share breaths CSV", "lungs"},
    {SessionDetailModel::Table::pressure, "pressure", "Share pressure CSV", "waveform.path.ecg"},
    {SessionDetailModel::Table::vitals, "vitals", "Share vitals CSV", "heart"},
};

}  // namespace

// The members are initialised in the order the header declares them, so record_ must stay declared
// ahead of the members read from it.
SessionDetailModel::SessionDetailModel(std::shared_ptr<TrainingRecord> record, ModelContext& context, QObject* parent)
    : QObject(parent),
      record_(std::move(record)),
      context_(context),
      breaths_(record_->breaths().value_or(std::vector<BreathEntry>{})),
      trace_(record_->sessionTrace()),
      heartRate_(record_->heartRate()),
      oxygen_(record_->oxygen()),
      perfusion_(record_->perfusion()),
      phases_(record_->phases().value_or(std::vector<SessionPhase>{})) {
    // A trace without points counts as no trace, so that hasTrace, the chart, the share menu and
    // the CSV file all agree.
    if (trace_ && trace_->points.empty()) trace_.reset();
    // Holds are worked out from the heart rate; a session with only oxygen or perfusion has none,
    // and the lag is then taken from an empty list.
    if (heartRate_) holds_ = HeartRateInsights::holds(*heartRate_, oxygen_, perfusion_, phases_);
    lag_ = HeartRateInsights::oxygenLag(holds_);
    // One of the three traces is enough for a timeline. It is a child of this model and is deleted
    // with it; without a trace it stays null, which is what hasVitals reports.
    if (hasVitalTrace())
        timeline_ = new VitalsTimelineModel(
            {.heartRate = heartRate_, .oxygen = oxygen_, .perfusion = perfusion_, .phases = phases_}, this);
}

void SessionDetailModel::setSharing(FileSharing* sharing) {
    // Setting the same object again sends no signal, so a binding that writes the value back does
    // not loop.
    if (sharing_ == sharing) return;
    sharing_ = sharing;
    emit sharingChanged();
}

QString SessionDetailModel::title() const { return ShownText::line(record_->exerciseName()); }

QString SessionDetailModel::dateText() const { return text(RecordSummary::dateText(record_->date())); }

QString SessionDetailModel::levelLabel() const {
    return RecordSummary::ranWithoutTrainer(*record_) ? QStringLiteral("Level") : QStringLiteral("Level and dials");
}

QString SessionDetailModel::levelAndDial() const { return text(RecordSummary::levelAndDial(*record_)); }

QString SessionDetailModel::resultText() const { return text(RecordSummary::historySummary(*record_)); }

HistoryChart SessionDetailModel::traceChart() const {
    return trace_ ? HistoryChart::sessionTrace(*trace_) : HistoryChart{};
}

QString SessionDetailModel::heartRateSummary() const {
    return heartRate_ ? text(HeartRateText::summary(*heartRate_, phases_)) : QString();
}

QString SessionDetailModel::oxygenSummary() const {
    return oxygen_ ? text(HeartRateText::oxygenSummary(*oxygen_)) : QString();
}

void SessionDetailModel::setShiftsOxygen(bool shifts) {
    if (shiftsOxygen_ == shifts) return;
    shiftsOxygen_ = shifts;
    // With a lag of 25, switching on passes 25 and switching off passes 0. Without a known lag
    // both pass 0, so the flag changes but the curve stays where it is.
    if (timeline_) timeline_->setOxygenShift(shifts ? lag_.value_or(0) : 0);
    emit shiftsOxygenChanged();
}

QString SessionDetailModel::vitalsFooter() const {
    // The footer depends on three facts only: whether there is a lag, an oxygen trace and at least
    // one hold.
    const auto footer = SessionDetailText::vitalsFooter(lag_.has_value(), oxygen_.has_value(), !holds_.empty());
    return footer ? text(*footer) : QString();
}

QVariantList SessionDetailModel::holds() const { return HeartRateHoldsView::rows(holds_); }

QString SessionDetailModel::breathsHeader() const { return text(SessionDetailText::breathsHeader(breaths_.size())); }

QVariantList SessionDetailModel::breaths() const {
    QVariantList rows;
    rows.reserve(static_cast<qsizetype>(breaths_.size()));
    int number = 0;
    for (const BreathEntry& breath : breaths_) {
        // Raised before use, so the numbers start at 1 and follow the stored order: the third
        // entry is breath 3.
        const auto row = SessionDetailText::breathRow(++number, breath);
        rows.append(QVariantMap{{QStringLiteral("number"), text(row.number)},
                                {QStringLiteral("direction"), text(row.direction)},
                                {QStringLiteral("line"), text(row.line)},
                                {QStringLiteral("detail"), text(row.detail)}});
    }
    return rows;
}

QString SessionDetailModel::noBreathsText() const {
    // Empty as soon as there is one breath; otherwise the wording depends on whether the record
    // has detail.
    return breaths_.empty() ? text(SessionDetailText::noBreaths(record_->hasDetail())) : QString();
}

bool SessionDetailModel::canShare() const {
    // shareItems cannot tell this by its length, as it lists the breaths even when there are none.
    return hasTable(Table::breaths) || hasTable(Table::pressure) || hasTable(Table::vitals);
}

QVariantList SessionDetailModel::shareItems() const {
    QVariantList items;
    for (const TableKind& each : tables) {
        // The breaths item is always listed, disabled without breaths; the others only with data.
        const bool hasData = hasTable(each.table);
        if (!hasData && each.table != Table::breaths) continue;
        items.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(each.kind)},
                                 {QStringLiteral("title"), QString::fromLatin1(each.title)},
                                 {QStringLiteral("symbol"), QString::fromLatin1(each.symbol)},
                                 {QStringLiteral("enabled"), hasData}});
    }
    return items;
}

bool SessionDetailModel::hasTable(Table table) const {
    switch (table) {
    case Table::breaths: return !breaths_.empty();
    case Table::pressure: return trace_.has_value();
    case Table::vitals: return hasVitalTrace();
    }
    return false;
}

std::optional<CSVFile> SessionDetailModel::csvFile(Table table, const Calendar& calendar) const {
    // Must come before the switch: the pressure case dereferences trace_, which holds a value
    // exactly when hasTable is true for that table.
    if (!hasTable(table)) return std::nullopt;
    const auto name = [&](const char* kind) { return RecordSummary::tableFileName(*record_, kind, calendar); };
    switch (table) {
    case Table::breaths: return CSVFile{SessionCSV::breaths(breaths_), name(" breaths")};
    case Table::pressure: return CSVFile{SessionCSV::trace(*trace_), name(" pressure")};
    case Table::vitals:
        return CSVFile{SessionCSV::vitals(heartRate_, oxygen_, perfusion_, phases_), name(" vitals")};
    }
    return std::nullopt;
}

void SessionDetailModel::share(const QString& kind) {
    // Null when no sharing object was set or when it has been destroyed since; the request is then
    // dropped.
    FileSharing* sharing = sharing_;
    if (sharing == nullptr) return;
    // An unknown kind matches no entry, and a table without data gives no file; in both cases
    // nothing is shared.
    for (const TableKind& each : tables)
        if (kind == QLatin1String(each.kind))
            if (const auto file = csvFile(each.table)) sharing->share(*file);
}

void SessionDetailModel::askDelete() { setConfirmsDelete(true); }

void SessionDetailModel::cancelDelete() { setConfirmsDelete(false); }

void SessionDetailModel::confirmDelete() {
    // The question closes before the delete is tried, so it is gone whatever the outcome.
    setConfirmsDelete(false);
    QString error = HistoryWrites::remove(context_, record_);
    // A retry that succeeds brings an empty text, which clears the error of the failed attempt.
    // The same failure twice in a row sends no second signal.
    if (deleteError_ != error) {
        deleteError_ = std::move(error);
        emit deleteErrorChanged();
    }
    // Sent last, when the question is closed and the error text is up to date.
    if (deleteError_.isEmpty()) emit deleted();
}

void SessionDetailModel::setConfirmsDelete(bool confirms) {
    if (confirmsDelete_ == confirms) return;
    confirmsDelete_ = confirms;
    emit confirmsDeleteChanged();
}

}  // namespace ventaro
