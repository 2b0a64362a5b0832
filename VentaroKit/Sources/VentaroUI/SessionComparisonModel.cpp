#include "VentaroUI/SessionComparisonModel.h"

#include <QVariantMap>

#include "VentaroCore/NumberConversion.h"
#include "VentaroStorage/DatabaseError.h"

namespace ventaro {

SessionComparisonModel* SessionComparisonModel::training(ModelContext& context, const TrainingResult& result,
                                                         QObject* parent) {
    Query query = [result](ModelContext& store) -> std::optional<Found> {
        const auto records = store.fetch(SessionComparison::earlierTraining(result));
        if (records.empty()) return std::nullopt;
        return Found{records.front()->date(), SessionComparison::trainingRows(result, *records.front())};
    };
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
    refresh();
}

void SessionComparisonModel::refresh() {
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

QDateTime SessionComparisonModel::previousDate() const {
    if (!previousDate_) return {};
    const auto milliseconds = checkedRound<qint64>(previousDate_->unixSeconds() * 1000);
    return milliseconds ? QDateTime::fromMSecsSinceEpoch(*milliseconds) : QDateTime();
}

QVariantList SessionComparisonModel::rows() const {
    QVariantList rows;
    for (const ComparisonRow& row : rows_)
        rows.append(QVariantMap{{QStringLiteral("label"), QString::fromStdString(row.label)},
                                {QStringLiteral("current"), QString::fromStdString(row.current)},
                                {QStringLiteral("previous"), QString::fromStdString(row.previous)},
                                {QStringLiteral("change"), QString::fromStdString(row.change)},
                                {QStringLiteral("judged"), row.judged},
                                {QStringLiteral("deltaCurrent"), row.delta.current},
                                {QStringLiteral("deltaPrevious"), row.delta.previous},
                                {QStringLiteral("higherIsBetter"), row.delta.higherIsBetter},
                                {QStringLiteral("tolerance"), row.delta.tolerance}});
    return rows;
}

}  // namespace ventaro
