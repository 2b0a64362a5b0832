/*
 * Keeps a comparison with the newest earlier record up to date for a screen. The two factories
 * wrap a result and its lookup in a query, and the constructor runs it once and again after each
 * observed save. Every run replaces the date and rows together and then signals the change, and
 * table() builds the display form from them on request.
 */
#include "VentaroUI/SessionComparisonModel.h"

#include "VentaroStorage/DatabaseError.h"

namespace ventaro {

SessionComparisonModel* SessionComparisonModel::training(ModelContext& context, const TrainingResult& result,
                                                         QObject* parent) {
    // The result is captured by value because the query runs again on later saves, when the
    // caller's object may be gone.
    Query query = [result](ModelContext& store) -> std::optional<Found> {
        const auto records = store.fetch(SessionComparison::earlierTraining(result));
        if (records.empty()) return std::nullopt;
        return Found{records.front()->date(), SessionComparison::trainingRows(result, *records.front())};
    };
    // The parent owns the new model; with a null parent the caller has to delete it.
    return new SessionComparisonModel(context, std::move(query),
                                      QString::fromStdString(SessionComparison::trainingTitle(result.level)),
                                      QString::fromStdString(SessionComparison::firstTrainingText(result.level)),
                                      parent);
}

SessionComparisonModel* SessionComparisonModel::lungTest(ModelContext& context, const LungTestResult& result,
                                                         Date before, QObject* parent) {
    Query query = [result, before](ModelContext& store) -> std::optional<Found> {
        const auto records = store.fetch(SessionComparison::earlierLungTest(before));
        if (records.empty()) return std::nullopt;
        return Found{records.front()->date(), SessionComparison::lungTestRows(result, *records.front())};
    };
    // A string_view does not promise a terminating zero, so the length is passed along.
    return new SessionComparisonModel(context, std::move(query),
                                      QString::fromUtf8(SessionComparison::lungTestTitle.data(),
                                                        static_cast<qsizetype>(SessionComparison::lungTestTitle.size())),
                                      {}, parent);
}

SessionComparisonModel::SessionComparisonModel(ModelContext& context, Query query, QString title, QString emptyText,
                                               QObject* parent)
    : QObject(parent),
      context_(context),
      query_(std::move(query)),
      title_(std::move(title)),
      emptyText_(std::move(emptyText)),
      saves_(ModelContext::observeSaves([this](const ModelContext&) { refresh(); })) {
    // This first signal is sent before anyone can connect, so a user reads the state once after
    // creation and follows changed() from there.
    refresh();
}

void SessionComparisonModel::refresh() {
    // Stays empty both when no record is found and when the read fails, so a failed read also
    // clears rows shown earlier. Exceptions other than DatabaseError pass through.
    std::optional<Found> found;
    try {
        found = query_(context_);
    } catch (const DatabaseError&) {
        // An unreadable history has nothing to compare with; the screen still shows the result.
    }
    previousDate_ = found ? std::optional(found->date) : std::nullopt;
    rows_ = found ? std::move(found->rows) : std::vector<ComparisonRow>{};
    emit changed();
}

void SessionComparisonModel::setEmptyText(QString text) {
    // Skips the signal for an equal text, so setting it repeatedly does not make the screen
    // rebuild.
    if (text == emptyText_) return;
    emptyText_ = std::move(text);
    emit changed();
}

ComparisonTable SessionComparisonModel::table() const {
    std::vector<DeltaRow> rows;
    rows.reserve(rows_.size());
    for (const ComparisonRow& row : rows_)
        rows.push_back(DeltaRow::make(QString::fromStdString(row.label), QString::fromStdString(row.current),
                                      QString::fromStdString(row.previous), row.delta,
                                      QString::fromStdString(row.change), row.judged));
    // The default date is used only when there is no earlier record, and then the rows are empty
    // too.
    return ComparisonTable::make(ComparisonHeader::make(previousDate_.value_or(Date{})), rows);
}

}  // namespace ventaro
