/*
 * Presents the exercise catalog to the training screen as lists of maps and passes a chosen
 * exercise on to the router. The lists are built anew on each call, and the groups and the
 * no-match text both apply the current query to the full catalog. The id placed in a row is what
 * start() takes to look the exercise up again.
 */
#include "Pneumora/Training/TrainingScreenModel.h"

#include <QVariantMap>

#include "Pneumora/Training/TrainingCatalog.h"
#include "VentaroCore/ExerciseCatalog.h"

namespace ventaro {

namespace {

// Passes the length along because a string view need not end in a null character.
QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

// Exercise rows and unavailable entries share these keys, so one badge layout can serve both.
void addBadge(QVariantMap& row, const TrainingCatalog::Badge& badge) {
    row.insert(QStringLiteral("badge"), text(badge.text));
    row.insert(QStringLiteral("badgeColor"), text(badge.color));
    row.insert(QStringLiteral("badgeOpacity"), badge.opacity);
}

}  // namespace

TrainingScreenModel::TrainingScreenModel(QObject* parent) : QObject(parent) {}

void TrainingScreenModel::setRouter(AppRouter* router) {
    if (router_ == router) return;
    router_ = router;
    emit routerChanged();
}

// An unchanged query emits nothing, which spares listeners from rebuilding the groups.
void TrainingScreenModel::setQuery(const QString& query) {
    if (query_ == query) return;
    query_ = query;
    emit queryChanged();
}

QVariantList TrainingScreenModel::groups() const {
    QVariantList groups;
    for (const auto& group : TrainingCatalog::groups(ExerciseCatalog::all(), query_.toStdString())) {
        QVariantList rows;
        for (const Exercise& exercise : group.exercises) {
            QVariantMap row{{QStringLiteral("id"), QVariant::fromValue<qint64>(exercise.id)},
                            {QStringLiteral("name"), QString::fromStdString(exercise.name)},
                            {QStringLiteral("description"), QString::fromStdString(exercise.description)},
                            {QStringLiteral("kind"), text(TrainingCatalog::kindLabel(exercise.display))},
                            {QStringLiteral("hasBadge"), TrainingCatalog::showsOriginBadge(exercise)}};
            // The badge is filled in even when hasBadge is false, so the rows all have the same
            // keys and the flag alone tells whether to show it.
            addBadge(row, TrainingCatalog::originBadge(exercise.source()));
            rows.append(row);
        }
        groups.append(QVariantMap{{QStringLiteral("title"), text(group.title)},
                                  {QStringLiteral("footer"), text(group.footer)},
                                  {QStringLiteral("rows"), rows}});
    }
    return groups;
}

QString TrainingScreenModel::noMatchText() const {
    return QString::fromStdString(TrainingCatalog::noMatchText(ExerciseCatalog::all(), query_.toStdString()));
}

QVariantList TrainingScreenModel::unavailable() {
    QVariantList entries;
    for (const UnavailableExercise& entry : ExerciseCatalog::unavailable()) {
        QVariantMap row{{QStringLiteral("key"), QString::fromStdString(entry.key)},
                        {QStringLiteral("name"), QString::fromStdString(entry.name)},
                        {QStringLiteral("description"), QString::fromStdString(entry.description)},
                        {QStringLiteral("reason"), QString::fromStdString(entry.reason)}};
        addBadge(row, TrainingCatalog::availabilityBadge(entry.apps));
        entries.append(row);
    }
    return entries;
}

// An id that the catalog does not know, or a missing router, makes this do nothing.
void TrainingScreenModel::start(qint64 exerciseID) {
    const auto exercise = ExerciseCatalog::exercise(exerciseID);
    AppRouter* router = router_.data();
    if (exercise && router != nullptr) router->setTraining(TrainingStart::make(*exercise, std::nullopt));
}

}  // namespace ventaro
