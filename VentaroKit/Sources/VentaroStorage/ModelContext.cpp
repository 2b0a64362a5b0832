/*
 * Creates contexts over a shared or separate connection and turns the tracker's pending changes
 * into one transaction. A save writes first, then hands the new rows' numbers to the tracker, and
 * last notifies the one observer list of the process. A background context gets another connection
 * and stays silent, so its work can run on a different thread.
 */
#include "VentaroStorage/ModelContext.h"

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/ObserverList.h"

namespace ventaro {

namespace {
// Saves are announced on the one thread that uses the database, as the screens expect.
ObserverList<const ModelContext&>& saveObservers() {
    static ObserverList<const ModelContext&> observers;
    return observers;
}
}  // namespace

ModelContext::ModelContext(const ModelContainer& container)
    : ModelContext(container.connection_, container.configuration().allowsSave, true) {}

ModelContext::ModelContext(std::shared_ptr<SqliteConnection> connection, bool allowsSave, bool announcesSaves)
    : connection_(std::move(connection)), allowsSave_(allowsSave), announcesSaves_(announcesSaves) {}

std::unique_ptr<ModelContext> ModelContext::freshContext() const {
    return std::unique_ptr<ModelContext>(new ModelContext(connection_, allowsSave_, announcesSaves_));
}

std::unique_ptr<ModelContext> ModelContext::backgroundContext() const {
    return std::unique_ptr<ModelContext>(new ModelContext(connection_->another(), allowsSave_, false));
}

void ModelContext::announceSave() const { saveObservers().notify(*this); }

void ModelContext::save() {
    if (!tracker_->hasChanges()) return;
    if (!allowsSave_) throw DatabaseError("The history database is open read-only.");
    std::vector<std::int64_t> insertedRows;
    connection_->inTransaction([&] { insertedRows = tracker_->write(*connection_); });
    // Comes after the transaction because a failed one throws and skips this line, which leaves
    // the changes pending for another try.
    tracker_->commit(insertedRows);
    if (announcesSaves_) announceSave();
}

Subscription ModelContext::observeSaves(std::function<void(const ModelContext&)> observer) {
    return saveObservers().add(std::move(observer));
}

}  // namespace ventaro
