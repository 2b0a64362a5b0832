#pragma once

// The working set of one user of the history database: records are inserted into it, fetched
// through it, changed and deleted, and all of it reaches the store in one transaction when it
// saves. A fetch reads what is saved; a fetched row that this context already handed out comes
// back as the same object. Every committed save is announced to the save observers of all
// contexts, which is how screens and widgets learn that the history changed.

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "VentaroStorage/ChangeTracker.h"
#include "VentaroStorage/FetchDescriptor.h"
#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/RecordTable.h"
#include "VentaroStorage/Subscription.h"

namespace ventaro {

class ModelContext {
public:
    explicit ModelContext(const ModelContainer& container);
    ModelContext(const ModelContext&) = delete;
    ModelContext& operator=(const ModelContext&) = delete;

    // Throws std::logic_error for a record that another context holds.
    template <class Record>
    void insert(const std::shared_ptr<Record>& record) {
        tracker_->insert(record, RecordTable<Record>::operations());
    }

    // Deletes a saved record at the next save; an inserted one that was never saved just leaves.
    void remove(const std::shared_ptr<ModelBase>& record) { tracker_->remove(record); }

    // Throws DatabaseError when the store cannot be read.
    template <class Record>
    std::vector<std::shared_ptr<Record>> fetch(const FetchDescriptor<Record>& descriptor = {}) {
        const FetchRequest& request = descriptor.request();
        auto rows = RecordTable<Record>::select(*connection_, request);
        std::vector<std::shared_ptr<Record>> records;
        records.reserve(rows.size());
        for (auto& [rowID, values] : rows) {
            if (auto existing = tracker_->registered({Record::entityName, rowID})) {
                records.push_back(std::static_pointer_cast<Record>(existing));
                continue;
            }
            auto record = std::make_shared<Record>(std::move(values));
            if (!request.propertiesToFetch.empty())
                record->adoptPartial(request.propertiesToFetch, [connection = connection_, id = rowID] {
                    return RecordTable<Record>::load(*connection, id);
                });
            tracker_->registerFetched(record, rowID, RecordTable<Record>::operations());
            records.push_back(std::move(record));
        }
        return records;
    }

    // The rows of the records that fetch would return, in its order: a long list reads them once
    // and then its pages by rows (FetchDescriptor::rows), so that no page passes over the ones
    // before it. Throws DatabaseError when the store cannot be read.
    template <class Record>
    std::vector<std::int64_t> fetchRows(const FetchDescriptor<Record>& descriptor = {}) {
        return RecordTable<Record>::selectRows(*connection_, descriptor.request());
    }

    // How many records fetch would return without its limit and offset. Throws DatabaseError
    // when the store cannot be read.
    template <class Record>
    std::int64_t fetchCount(const FetchDescriptor<Record>& descriptor = {}) {
        return RecordTable<Record>::count(*connection_, descriptor.request());
    }

    // The values of every property of the records that fetch would return, for reading a whole
    // history once: a row that no record holds is not made into one, so it is held only once.
    // Throws DatabaseError when the store cannot be read.
    template <class Record>
    std::vector<typename Record::Values> fetchValues(const FetchDescriptor<Record>& descriptor = {}) {
        FetchRequest request = descriptor.request();
        request.propertiesToFetch.clear();
        auto rows = RecordTable<Record>::select(*connection_, request);
        std::vector<typename Record::Values> values;
        values.reserve(rows.size());
        for (auto& [rowID, row] : rows) {
            if (auto existing = tracker_->registered({Record::entityName, rowID}))
                values.push_back(std::static_pointer_cast<Record>(existing)->backingData());
            else
                values.push_back(std::move(row));
        }
        return values;
    }

    // Only the given properties of the records that fetch would return, one tuple a record, for
    // reading a few columns of a whole history: no record is made or held and no other column is
    // read (the descriptor's fetchOnly plays no part). A row that a record of this context holds
    // gives that record's values, as fetch would. Throws DatabaseError when the store cannot be
    // read.
    template <class Record, class... T>
    std::vector<std::tuple<T...>> fetchColumns(const FetchDescriptor<Record>& descriptor,
                                               T Record::Values::*... members) {
        auto rows = RecordTable<Record>::selectColumns(*connection_, descriptor.request(), members...);
        std::vector<std::tuple<T...>> columns;
        columns.reserve(rows.size());
        for (auto& [rowID, row] : rows) {
            if (auto existing = tracker_->registered({Record::entityName, rowID})) {
                // Through the base, which lets this context read a property without loading the others.
                const PersistentModel<Record, typename Record::Values>& held = static_cast<const Record&>(*existing);
                columns.emplace_back(held.get(members)...);
            } else {
                columns.push_back(std::move(row));
            }
        }
        return columns;
    }

    // A new context on the same store: it sees what is saved and none of this context's pending
    // changes, and its saves leave them pending here.
    std::unique_ptr<ModelContext> freshContext() const;

    // A new context over a connection of its own to the same store, for work on another thread
    // (one thread at a time). Its saves, and those of its fresh contexts, are not announced where
    // they happen: the thread of the screens announces them with announceSave() once the work is
    // back. Throws DatabaseError when the store cannot be opened again.
    std::unique_ptr<ModelContext> backgroundContext() const;
    // Tells the save observers that the store changed, as if this context had saved.
    void announceSave() const;

    bool hasChanges() const { return tracker_->hasChanges(); }

    // Writes every pending change in one transaction. On failure the store keeps nothing of it,
    // the changes stay pending and the error (DatabaseError) is thrown. A context without changes
    // saves nothing and announces nothing.
    void save();
    void rollback() { tracker_->rollback(); }
    // Takes back the unsaved changes of one record of this context: it has its saved values again
    // and the next save leaves it alone.
    void revert(ModelBase& record) { tracker_->revert(record); }

    // Called after every committed save of any context, with the context that saved.
    static Subscription observeSaves(std::function<void(const ModelContext&)> observer);

private:
    ModelContext(std::shared_ptr<SqliteConnection> connection, bool allowsSave, bool announcesSaves);

    std::shared_ptr<SqliteConnection> connection_;
    bool allowsSave_;
    bool announcesSaves_;
    std::shared_ptr<ChangeTracker> tracker_ = std::make_shared<ChangeTracker>();
};

}  // namespace ventaro
