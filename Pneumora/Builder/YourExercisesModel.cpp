/*
 * Lists the stored exercises as rows and passes row actions on to the router, the builder host or
 * the history. The rows are filled only by reload(), which runs when the history is set or saved
 * and when the search changes. Actions find their row through row() and do nothing if the row or
 * the service they need is gone. Deleting takes two steps that share deleting_: askDelete() sets
 * it, and confirmDelete() removes the record and ends in cancelDelete(), which clears it.
 */
#include "Pneumora/Builder/YourExercisesModel.h"

#include <QDebug>

#include "Pneumora/App/HistoryWrites.h"
#include "Pneumora/Builder/BuilderText.h"
#include "Pneumora/Training/TrainingStart.h"
#include "VentaroCore/UnicodeText.h"
#include "VentaroUI/ShownText.h"

namespace ventaro {

YourExercisesModel::YourExercisesModel(QObject* parent) : RowReplacingModel(parent) {}

void YourExercisesModel::setHistory(HistoryStore* history) {
    if (history_ == history) return;
    if (history_) disconnect(history_, nullptr, this, nullptr);
    history_ = history;
    if (history) connect(history, &HistoryStore::saved, this, &YourExercisesModel::reload);
    // Runs before the signal, so listeners already find the new history's rows. A null history
    // empties the list.
    reload();
    emit servicesChanged();
}

// The rows do not depend on the router, so no reload is needed.
void YourExercisesModel::setRouter(AppRouter* router) {
    if (router_ == router) return;
    router_ = router;
    emit servicesChanged();
}

void YourExercisesModel::setBuilders(CustomExerciseBuilderHost* builders) {
    if (builders_ == builders) return;
    builders_ = builders;
    emit servicesChanged();
}

void YourExercisesModel::setSearch(const QString& search) {
    if (search_ == search) return;
    search_ = search;
    reload();
    emit searchChanged();
}

void YourExercisesModel::reload() {
    std::vector<Row> rows;
    storedCount_ = 0;
    if (HistoryStore* history = history_.data()) {
        std::vector<std::shared_ptr<CustomExerciseRecord>> records;
        try {
            records = history->context().fetch(
                FetchDescriptor<CustomExerciseRecord>().sortBy(&CustomExerciseRecord::Values::created));
        } catch (const std::exception& error) {
            // The error ends here: the list of records stays empty and the reload goes on to show
            // no rows.
            qWarning() << "Could not read your exercises:" << error.what();
        }
        // Counted before the filter, so a search without hits does not make showsFooter() true.
        storedCount_ = records.size();
        const std::string search = search_.toStdString();
        for (auto& record : records) {
            // Decoded once per reload and kept beside the record, so data() need not parse it for
            // each role.
            std::optional<Exercise> exercise = record->exercise();
            // One that cannot be read matches no search, yet it can be deleted.
            const bool shown = exercise ? exercise->matches(search) : unicodeText::trimmed(search).empty();
            // The moves come last, since the filter above still reads the exercise.
            if (shown) rows.push_back({std::move(record), std::move(exercise)});
        }
    }
    // Rows are identified by their stored row ID rather than by position; -1 stands for a record
    // without an ID.
    replaceRows(rows_, std::move(rows), [](const Row& row) { return row.record->id() ? row.record->id()->rowID : -1; });
    emit rowsChanged();
}

// The list is flat, so a valid parent has no children.
int YourExercisesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// Gives null outside the list. The pointer leads into rows_, which a reload changes, so it must
// not be kept beyond the call.
const YourExercisesModel::Row* YourExercisesModel::row(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < rows_.size() ? &rows_[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

QVariant YourExercisesModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, for which row() gives null and this returns an empty value.
    const Row* entry = row(index.row());
    if (!entry) return {};
    const std::optional<Exercise>& exercise = entry->exercise;
    switch (role) {
        case nameRole:
            return exercise ? ShownText::line(exercise->name) : QStringLiteral("Unreadable exercise");
        case descriptionRole:
            return exercise ? QString::fromStdString(exercise->description)
                            : QStringLiteral("This exercise can no longer be read. You can delete it.");
        case lengthTextRole: return exercise ? lengthText(*exercise) : QString();
        case readableRole: return exercise.has_value();
        default: return {};
    }
}

QHash<int, QByteArray> YourExercisesModel::roleNames() const {
    return {{nameRole, "name"}, {descriptionRole, "description"}, {lengthTextRole, "lengthText"},
            {readableRole, "readable"}};
}

QString YourExercisesModel::lengthText(const Exercise& exercise) {
    // An exercise without a fixed number of rounds has no count to show.
    if (!exercise.rounds) return QStringLiteral("Chosen length");
    return QString::fromStdString(BuilderText::counted(*exercise.rounds, "round"));
}

QString YourExercisesModel::deleteTitle() const {
    if (!deleting_) return {};
    // Read from the pending record, not from a row, so the title holds even if the search hides
    // the row meanwhile.
    const std::optional<Exercise> exercise = deleting_->exercise();
    return QStringLiteral("Delete %1?").arg(exercise ? ShownText::line(exercise->name)
                                                     : QStringLiteral("this exercise"));
}

void YourExercisesModel::start(int index) {
    const Row* entry = row(index);
    AppRouter* router = router_.data();
    // An unreadable row has no exercise to present, so starting it does nothing.
    if (entry && entry->exercise && router) router->setTraining(TrainingStart::make(*entry->exercise, std::nullopt));
}

void YourExercisesModel::edit(int index) {
    const Row* entry = row(index);
    CustomExerciseBuilderHost* builders = builders_.data();
    if (entry && entry->exercise && builders) builders->open(*entry->exercise);
}

void YourExercisesModel::create() {
    if (CustomExerciseBuilderHost* builders = builders_.data()) builders->openNew();
}

void YourExercisesModel::askDelete(int index) {
    const Row* entry = row(index);
    if (!entry) return;
    // Keeps the record instead of the index, because a reload during the confirmation can shift
    // the rows.
    deleting_ = entry->record;
    emit deletingChanged();
}

void YourExercisesModel::cancelDelete() {
    // Without a pending deletion there is no change to signal.
    if (!deleting_) return;
    deleting_.reset();
    emit deletingChanged();
}

// Leaves the rows alone: they follow when the history signals a save. The shared pointer keeps the
// record alive even if a reload drops its row.
void YourExercisesModel::confirmDelete() {
    HistoryStore* history = history_.data();
    if (deleting_ && history) {
        // The section shows no errors of its own: a record that could not be deleted keeps its row.
        const QString failure = HistoryWrites::remove(history->context(), deleting_);
        if (!failure.isEmpty()) qWarning().noquote() << failure;
    }
    // Runs after a failure or without a history too, so the confirmation closes in each case.
    cancelDelete();
}

}  // namespace ventaro
