/*
 * Holds the stored TIRE tests twice, in date order for the chart and summary and reversed for the
 * list rows. Construction and each saved signal of the store run reload, which fetches everything
 * again, replaces the rows and emits changed, so the views read the derived values anew. The axis
 * functions compute from the date-ordered records on each call. Deleting goes through the store
 * and comes back by the same reload.
 */
#include "Pneumora/Tests/TIREHistoryModel.h"

#include <algorithm>
#include <cmath>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Tests/TIRETestText.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/DateText.h"

namespace ventaro {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

constexpr double day = 86'400;

}  // namespace

TIREHistoryModel::TIREHistoryModel(HistoryStore& history, QObject* parent)
    : RowReplacingModel(parent), history_(history) {
    connect(&history_, &HistoryStore::saved, this, &TIREHistoryModel::reload);
    reload();
}

void TIREHistoryModel::reload() {
    try {
        FetchDescriptor<TIRERecord> all;
        all.sortBy(&TIRERecord::Values::date);
        records_ = history_.context().fetch(all);
    } catch (const DatabaseError&) {
        // An unreadable history shows as an empty one; a test can still be taken.
        records_.clear();
    }
    // Rows are matched by their row ID, so a record fetched again counts as the same row. A record
    // without an ID gets -1.
    replaceRows(rows_, std::vector(records_.rbegin(), records_.rend()),
                [](const std::shared_ptr<TIRERecord>& record) { return record->id() ? record->id()->rowID : -1; });
    emit changed();
}

int TIREHistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant TIREHistoryModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    // shown does no range check of its own, so the index has to be checked first.
    const TIRERecord& record = shown(index.row());
    switch (role) {
        case dateRole: return qs(TIRETestText::historyDate(record.date()));
        case valuesRole: return qs(TIRETestText::historyValues(record.totalSMIP(), record.peakPressure()));
        default: return {};
    }
}

QHash<int, QByteArray> TIREHistoryModel::roleNames() const { return {{dateRole, "date"}, {valuesRole, "values"}}; }

QString TIREHistoryModel::summary() const {
    std::vector<double> totals;
    for (const auto& record : records_) totals.push_back(record->totalSMIP());
    return qs(TIRETestText::historySummary(totals));
}

QList<QPointF> TIREHistoryModel::points() const {
    QList<QPointF> points;
    for (const auto& record : records_) points.append({record->date().secondsSinceReference, record->totalSMIP()});
    return points;
}

ChartDomain TIREHistoryModel::xDomain() const {
    // Without tests the axis still gets a width of one day, so its range is not zero.
    if (records_.empty()) return {0, day};
    const double first = records_.front()->date().secondsSinceReference;
    const double last = records_.back()->date().secondsSinceReference;
    // Half a day of room on each side, so the first and last circles are drawn whole.
    const double margin = std::max((last - first) * 0.05, day / 2);
    // A single test has a span of 0, so the margin is 43,200 s and the range one day wide. Above a
    // span of ten days the 5% takes over: 20 days get one day on each side.
    return {first - margin, last + margin};
}

ChartDomain TIREHistoryModel::yDomain() const {
    double highest = 0;
    for (const auto& record : records_)
        if (std::isfinite(record->totalSMIP())) highest = std::max(highest, record->totalSMIP());
    // The 15% leaves room above the highest circle: 150 gives an upper end of 172.5. With no
    // finite total above 0 the axis runs to 100, as 0 to 0 would have no height.
    return {0, highest > 0 ? highest * 1.15 : 100};
}

QVariantList TIREHistoryModel::xLabels() const {
    if (records_.empty()) return {};
    const ChartDomain domain = xDomain();
    // Ticks on whole days from the first test: a range shorter than a day gets the first day's
    // label alone rather than fractions of it that all read the same date.
    const double first = records_.front()->date().secondsSinceReference;
    std::vector<double> ticks;
    // The ticks are chosen in days counted from the first test. Tests 1.5 and 1 days ago give the
    // range 0 to 1: half a day between them and half a day of margin.
    for (const double offset : ChartAxis::ticks({0, (domain.upper - first) / day}, 3)) {
        const double days = std::round(offset);
        // The tolerance lets through whole days that carry a rounding error, while an offset of
        // 0.5 is dropped.
        if (days >= 0 && std::abs(offset - days) < 1e-9) ticks.push_back(first + days * day);
    }
    if (ticks.empty()) ticks.push_back(first);
    return ChartAxis::labels(ticks, [](double seconds) { return qs(DateText::format(Date{seconds}, u"MMMd")); });
}

QVariantList TIREHistoryModel::yLabels() const {
    return ChartAxis::labels(yDomain(), 4, [](double value) { return QString::number(value, 'f', 0); });
}

void TIREHistoryModel::remove(int row) {
    if (row < 0 || row >= count()) return;
    // The copied pointer keeps the record alive while the reload after the delete replaces rows_.
    const std::shared_ptr<TIRERecord> record = rows_[static_cast<std::size_t>(row)];
    // Each attempt overwrites the last error, so a delete that succeeds clears it.
    deleteError_ = HistoryWrites::remove(history_.context(), record);
    emit deleteErrorChanged();
    // A committed delete reloads through the saved signal.
}

}  // namespace ventaro
