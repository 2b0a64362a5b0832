/*
 * Holds the state behind the freediving screen: the stored tests, the best among them, the
 * training level, and at most one running test and one open detail. Setting the services
 * subscribes to the history's saves, and each save runs reload, which fetches the records, finds
 * the best and passes both to the history list. Chart points, axes, tables and texts are computed
 * from these on every call. The records run from oldest to newest while rows count from the
 * newest, and the best is an index into the records, so the two must always be replaced together.
 */
#include "Pneumora/Tests/FreedivingModel.h"

#include <algorithm>
#include <cmath>

#include <QVariantMap>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Tests/ApneaText.h"
#include "Pneumora/Training/TrainingStart.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroCore/FreedivingTables.h"
#include "VentaroCore/NumberFormat.h"
#include "VentaroStorage/FetchDescriptor.h"
#include "VentaroUI/ChartAxis.h"
#include "VentaroUI/DateText.h"
#include "VentaroUI/HistoryChart.h"

namespace ventaro {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The position is the index that setLevelIndex takes, so the order has to match the names in
// levels().
constexpr TrainingLevel allLevels[] = {TrainingLevel::beginner, TrainingLevel::intermediate, TrainingLevel::expert};

// The first segment of the kind, in whole seconds at the level (milliseconds cut, not rounded).
std::int64_t seconds(const Exercise::Pattern& pattern, Exercise::Ventilation kind, TrainingLevel level) {
    const auto found = std::find_if(pattern.segments.begin(), pattern.segments.end(),
                                    [kind](const Exercise::Segment& segment) { return segment.ventilation == kind; });
    // A pattern without this kind, or a segment without a duration, counts as 0 seconds.
    if (found == pattern.segments.end() || !found->durationMs) return 0;
    return (*found->durationMs)[level] / 1000;
}

// Points that the chart can place: a finite time and a finite value.
void appendPoint(QList<QPointF>& points, Date date, double value) {
    // One infinite or NaN value would spoil the axis ranges. Dropping such points here lets chartX
    // and chartY compare without checks of their own.
    if (std::isfinite(date.secondsSinceReference) && std::isfinite(value))
        points.append(QPointF(date.secondsSinceReference, value));
}

}  // namespace

FreedivingModel::FreedivingModel(QObject* parent) : QObject(parent), history_(new ApneaHistoryList(this)) {}

FreedivingModel::~FreedivingModel() {
    // The test is a child object and is deleted only after this body, so it is cancelled and its
    // Live Activity ended first.
    if (test_) test_->disappear();
}

void FreedivingModel::setServices(ScreenServices* services) {
    if (services_ == services) return;
    // Otherwise saves in the previous history would go on triggering reloads here.
    disconnect(saves_);
    services_ = services;
    if (services) saves_ = connect(&services->history(), &HistoryStore::saved, this, &FreedivingModel::reload);
    emit servicesChanged();
    // The level is taken over first, so the tables announced by reload already use it.
    appear();
    reload();
}

void FreedivingModel::appear() {
    const ScreenServices* services = services_.data();
    if (services == nullptr) return;
    const TrainingLevel level = services->profile().level();
    // A level chosen with setLevelIndex is not written to the profile, so it lasts until the next
    // appear, which returns to the profile's.
    if (level == level_) return;
    level_ = level;
    emit levelChanged();
}

void FreedivingModel::reload() {
    const ScreenServices* services = services_.data();
    if (services == nullptr) return;
    // Ascending dates are relied on elsewhere: recordAtRow counts back from the end, and
    // chartXLabels takes the first and last point as the ends.
    records_ = services->history().context().fetch(
        FetchDescriptor<ApneaRecord>().sortBy(&ApneaRecord::Values::date, SortOrder::forward));
    // The old index means nothing in the new vector, so it is renewed before anything reads it.
    best_ = bestIndex(records_);
    history_->show(records_, best_);
    emit changed();
    emit levelChanged();  // the tables follow the best
}

std::optional<std::size_t> FreedivingModel::bestIndex(const std::vector<std::shared_ptr<ApneaRecord>>& records) {
    // A hold that is not a finite number (only an imported file can hold one) is never the best.
    std::optional<std::size_t> best;
    // The strict comparison keeps the earliest of equal holds: 90, 120, 120 gives index 1. Without
    // the finite check a leading NaN would stay the best, as no number compares greater than it.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (std::isfinite(records[i]->duration()) && (!best || records[i]->duration() > records[*best]->duration()))
            best = i;
    return best;
}

// The best as the tables use it: a hold below the minimum counts as none, though bestText still
// shows it.
std::optional<double> FreedivingModel::personalBest() const {
    if (!best_) return std::nullopt;
    const double duration = records_[*best_]->duration();
    return duration >= personalisationMinimum ? std::optional(duration) : std::nullopt;
}

std::vector<Exercise> FreedivingModel::tableExercises() const {
    std::vector<Exercise> tables;
    // The order here fixes the index that startTable receives. A key absent from the catalog is
    // left out, and later tables move up.
    for (const char* key : {"co2Table", "o2Table"}) {
        const auto& all = ExerciseCatalog::all();
        const auto found = std::find_if(all.begin(), all.end(), [key](const Exercise& e) { return e.key == key; });
        if (found != all.end()) tables.push_back(FreedivingTables::personalized(*found, personalBest()));
    }
    return tables;
}

// Two lines with one time per pattern in each. Holds of 60 and 75 seconds with rests of 120 and
// 105 give "Holds 1:00 1:15" above "Rests 2:00 1:45".
std::string FreedivingModel::holdSummary(const Exercise& exercise, TrainingLevel level) {
    std::string holds = "Holds";
    std::string rests = "Rests";
    for (const Exercise::Pattern& pattern : exercise.patterns) {
        holds += " " + FreedivingTables::format(double(seconds(pattern, Exercise::Ventilation::hold, level)));
        rests += " " + FreedivingTables::format(double(seconds(pattern, Exercise::Ventilation::free, level)));
    }
    return holds + "\n" + rests;
}

void FreedivingModel::startTest() {
    ScreenServices* services = services_.data();
    if (services == nullptr || test_ != nullptr) return;
    // The plain best, without the minimum that personalBest applies, so even a very short earlier
    // hold is the one to beat.
    const std::optional<double> best = best_ ? std::optional(records_[*best_]->duration()) : std::nullopt;
    test_ = new ApneaTestModel(*services, best, this);
    // Connected before appear, so no request to close can be missed; testChanged comes last, when
    // the test is ready to be shown.
    connect(test_, &ApneaTestModel::dismissRequested, this, &FreedivingModel::closeTest);
    test_->appear();
    emit testChanged();
}

void FreedivingModel::closeTest() {
    if (test_ == nullptr) return;
    // Cleared before disappear, so a nested call finds no test and returns. This also runs from
    // the test's own signal, which is one more reason not to delete it on the spot.
    ApneaTestModel* closing = std::exchange(test_, nullptr);
    closing->disappear();
    emit testChanged();
    // Later: its screen lets go of it only after this change has been seen.
    closing->deleteLater();
}

void FreedivingModel::startTable(int index) {
    ScreenServices* services = services_.data();
    const auto tables = tableExercises();
    if (services == nullptr || index < 0 || index >= int(tables.size())) return;
    const Exercise& table = tables[std::size_t(index)];
    // Starts at the level selected on this screen, which may differ from the profile's.
    services->router().setTraining(TrainingStart::make(table, PlanItem{table.id, level_, std::nullopt}));
}

std::shared_ptr<ApneaRecord> FreedivingModel::recordAtRow(int row) const {
    if (row < 0 || row >= int(records_.size())) return nullptr;
    // With five records, row 0 is index 4 and row 4 is index 0. The range check has to come first,
    // since the unsigned subtraction would wrap around for a row past the end.
    return records_[records_.size() - 1 - std::size_t(row)];
}

// The records are not touched here; they change only through reload.
void FreedivingModel::deleteRow(int row) {
    ScreenServices* services = services_.data();
    const auto record = recordAtRow(row);
    if (services == nullptr || !record) return;
    // A failed delete leaves the row; the history stays as it was.
    HistoryWrites::remove(services->history().context(), record);
}

void FreedivingModel::openDetail(int row) {
    ScreenServices* services = services_.data();
    const auto record = recordAtRow(row);
    if (services == nullptr || !record) return;
    // Compares the record itself and not its duration, so a later hold of equal length is not
    // shown as the best.
    const bool isBest = best_ && records_[*best_] == record;
    // The old detail lives on until control returns to the event loop, so whatever still shows it
    // can switch on detailChanged first.
    if (detail_) detail_->deleteLater();
    detail_ = new ApneaDetailModel(record, isBest, services->history().context(), &services->sharing(), this);
    emit detailChanged();
}

QString FreedivingModel::bestText() const {
    return best_ ? qs(ApneaText::duration(records_[*best_]->duration())) : QStringLiteral("–");
}

QString FreedivingModel::bestDate() const { return best_ ? qs(ApneaText::day(records_[*best_]->date())) : QString(); }

// May hold fewer points than there are records, as those that are not finite are left out.
QList<QPointF> FreedivingModel::holdPoints() const {
    QList<QPointF> points;
    for (const auto& record : records_) appendPoint(points, record->date(), record->duration());
    return points;
}

// Each contraction shares the x of its hold, so the two marks of one test stand on the same
// vertical.
QList<QPointF> FreedivingModel::contractionPoints() const {
    QList<QPointF> points;
    for (const auto& record : records_)
        if (const auto contraction = record->firstContraction()) appendPoint(points, record->date(), *contraction);
    return points;
}

bool FreedivingModel::showsPoints() const {
    // Each mark is an item of its own, and beyond a year of daily tests they merge into a band.
    return holdPoints().size() <= HistoryChart::maxCircledPoints &&
           contractionPoints().size() <= HistoryChart::maxCircledPoints;
}

// Without points the range is a plain 0 to 1, because minmax_element would return end iterators
// that must not be read.
ChartDomain FreedivingModel::chartX() const {
    const QList<QPointF> points = holdPoints();
    if (points.isEmpty()) return {0, 1};
    const auto [first, last] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.x() < b.x(); });
    // 4 % of the span on each side, but at least an hour. Ten days are 864000 seconds and get
    // 34560; a single point has no span, and the hour keeps the range from having zero width.
    const double margin = std::max(3600.0, (last->x() - first->x()) * 0.04);
    return {first->x() - margin, last->x() + margin};
}

ChartDomain FreedivingModel::chartY() const {
    // Never below 60 seconds, so short holds do not fill the chart. With the tenth added on top,
    // the axis ends at 66 at the least, and at 220 for a best of 200.
    double top = 60;
    for (const QPointF& point : holdPoints()) top = std::max(top, point.y());
    return {0, top * 1.1};
}

QVariantList FreedivingModel::chartXLabels() const {
    const QList<QPointF> points = holdPoints();
    // A single point would put both end labels on the same spot.
    if (points.size() < 2) return {};
    std::vector<double> ends{points.front().x(), points.back().x()};
    return ChartAxis::labels(ends, [](double x) { return qs(DateText::format(Date{x}, u"MMMd")); });
}

QVariantList FreedivingModel::chartYLabels() const {
    return ChartAxis::labels(chartY(), 3, [](double value) { return qs(numberFormat::fixed(value, 0)); });
}

bool FreedivingModel::showsLegend() const {
    return std::any_of(records_.begin(), records_.end(), [](const auto& r) { return r->firstContraction().has_value(); });
}

QStringList FreedivingModel::levels() {
    return {QStringLiteral("Beginner"), QStringLiteral("Intermediate"), QStringLiteral("Expert")};
}

void FreedivingModel::setLevelIndex(int index) {
    // The bounds are checked before the array is read. Choosing the current level again emits
    // nothing.
    if (index < 0 || index >= int(std::size(allLevels)) || allLevels[index] == level_) return;
    level_ = allLevels[index];
    emit levelChanged();
}

// Entries follow the order of tableExercises, so an entry's position is the index to give
// startTable.
QVariantList FreedivingModel::tables() const {
    QVariantList tables;
    for (const Exercise& table : tableExercises())
        tables.append(QVariantMap{{QStringLiteral("name"), qs(table.name)},
                                  {QStringLiteral("description"), qs(table.description)},
                                  {QStringLiteral("summary"), qs(holdSummary(table, level_))},
                                  {QStringLiteral("originNote"), qs(table.originNote.value_or(""))}});
    return tables;
}

QString FreedivingModel::historyTitle() const {
    return records_.empty() ? QString()
                            : QStringLiteral("Apnea test history (") + QString::number(records_.size()) + u')';
}

}  // namespace ventaro
