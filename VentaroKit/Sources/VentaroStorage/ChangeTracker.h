#pragma once

// What one context holds: the records it inserted, changed and deleted since its last save, and
// one object per stored row that it has handed out (held weakly, so unused records go away).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "VentaroStorage/PersistentModel.h"

namespace ventaro {

class SqliteConnection;

class ChangeTracker : public std::enable_shared_from_this<ChangeTracker> {
public:
    ChangeTracker() = default;
    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;
    ~ChangeTracker();

    // Throws std::logic_error for a record that another context holds.
    void insert(const std::shared_ptr<ModelBase>& model, const EntityOperations& operations);
    void remove(const std::shared_ptr<ModelBase>& model);
    void markChanged(ModelBase& model);

    std::shared_ptr<ModelBase> registered(const PersistentIdentifier& id) const;
    void registerFetched(const std::shared_ptr<ModelBase>& model, std::int64_t rowID,
                         const EntityOperations& operations);

    bool hasChanges() const { return !inserted_.empty() || !changed_.empty() || !deleted_.empty(); }

    // Writes every pending change inside the caller's transaction and gives the rows of the
    // inserted records, in insertion order. Changes nothing here, so a failed transaction leaves
    // the context as it was.
    std::vector<std::int64_t> write(SqliteConnection& connection) const;
    // After the transaction committed: the records take their rows and the changes are done.
    void commit(const std::vector<std::int64_t>& insertedRows);
    // Forgets the pending changes: inserted records leave, deleted ones stay, changed ones take
    // back their saved values.
    void rollback();
    // The same for one changed record.
    void revert(ModelBase& model);

private:
    bool holds(const ModelBase& model) const;
    bool isDeleted(const ModelBase& model) const;
    void attach(ModelBase& model, const EntityOperations& operations);
    static void detach(ModelBase& model);
    void registerRow(const std::shared_ptr<ModelBase>& model);

    std::vector<std::shared_ptr<ModelBase>> inserted_;
    std::vector<std::shared_ptr<ModelBase>> changed_;
    std::vector<std::shared_ptr<ModelBase>> deleted_;
    std::unordered_map<PersistentIdentifier, std::weak_ptr<ModelBase>> registered_;
    std::size_t pruneAt_ = 64;
};

}  // namespace ventaro
