/*
 * Collects the inserted, changed and deleted records of one context and carries them through a
 * save in two steps. write sends them to the database and returns the new rows; after the
 * transaction, commit hands out those rows and empties the three lists, while rollback empties
 * them without a save. A record points back here through its weak tracker_, and its rowID_ tells a
 * stored record from an unsaved one; insert and remove branch on these two fields.
 */
#include "VentaroStorage/ChangeTracker.h"

#include <algorithm>
#include <stdexcept>

#include "VentaroStorage/EntityOperations.h"

namespace ventaro {

namespace {
bool contains(const std::vector<std::shared_ptr<ModelBase>>& models, const ModelBase& model) {
    return std::any_of(models.begin(), models.end(), [&](const auto& m) { return m.get() == &model; });
}

void erase(std::vector<std::shared_ptr<ModelBase>>& models, const ModelBase& model) {
    std::erase_if(models, [&](const auto& m) { return m.get() == &model; });
}
}  // namespace

ChangeTracker::~ChangeTracker() {
    // Inserted records that were never saved belong to no context any more.
    for (const auto& model : inserted_) detach(*model);
}

bool ChangeTracker::holds(const ModelBase& model) const {
    return model.tracker_.lock().get() == this;
}

bool ChangeTracker::isDeleted(const ModelBase& model) const {
    return contains(deleted_, model);
}

void ChangeTracker::attach(ModelBase& model, const EntityOperations& operations) {
    // This pointer is empty unless a shared_ptr owns the tracker, and holds would then be false
    // for the record. The operations are kept by address and must outlive that use.
    model.tracker_ = weak_from_this();
    model.operations_ = &operations;
}

void ChangeTracker::detach(ModelBase& model) {
    model.tracker_.reset();
    model.rowID_.reset();
    model.changed_ = false;
    model.forgetSaved();
}

void ChangeTracker::insert(const std::shared_ptr<ModelBase>& model, const EntityOperations& operations) {
    if (holds(*model)) {
        erase(deleted_, *model);  // inserting a deleted record takes the deletion back
        return;
    }
    // A stored record whose context is gone has an expired tracker_ but still carries its rowID_,
    // so it is refused as well.
    if (!model->tracker_.expired() || model->rowID_)
        throw std::logic_error("The record belongs to another context.");
    attach(*model, operations);
    inserted_.push_back(model);
}

void ChangeTracker::remove(const std::shared_ptr<ModelBase>& model) {
    if (!holds(*model)) {
        if (!model->tracker_.expired()) throw std::logic_error("The record belongs to another context.");
        return;  // never inserted: nothing to delete
    }
    if (!model->rowID_) {
        erase(inserted_, *model);
        detach(*model);
        return;
    }
    if (!isDeleted(*model)) deleted_.push_back(model);
}

void ChangeTracker::markChanged(ModelBase& model) {
    if (!model.rowID_ || model.changed_) return;  // an unsaved record is written whole anyway
    model.changed_ = true;
    // The strong pointer keeps an edited record alive until the save, as registered_ holds it only
    // weakly.
    changed_.push_back(model.shared_from_this());
}

std::shared_ptr<ModelBase> ChangeTracker::registered(const PersistentIdentifier& id) const {
    const auto found = registered_.find(id);
    return found == registered_.end() ? nullptr : found->second.lock();
}

void ChangeTracker::registerFetched(const std::shared_ptr<ModelBase>& model, std::int64_t rowID,
                                    const EntityOperations& operations) {
    attach(*model, operations);
    model->rowID_ = rowID;
    registerRow(model);
}

void ChangeTracker::registerRow(const std::shared_ptr<ModelBase>& model) {
    registered_[{model->operations_->entityName, *model->rowID_}] = model;
    // Expired entries are swept only when the map reaches pruneAt_. If 40 live entries remain, the
    // next sweep waits for 80; if 10 remain, for 64.
    if (registered_.size() >= pruneAt_) {
        std::erase_if(registered_, [](const auto& entry) { return entry.second.expired(); });
        pruneAt_ = std::max<std::size_t>(64, registered_.size() * 2);
    }
}

std::vector<std::int64_t> ChangeTracker::write(SqliteConnection& connection) const {
    // Deletions go first, so that an inserted record can take a unique value that a deleted one
    // held.
    for (const auto& model : deleted_) model->operations_->remove(connection, *model->rowID_);
    for (const auto& model : changed_)
        if (!isDeleted(*model)) model->operations_->update(connection, *model, *model->rowID_);
    std::vector<std::int64_t> rows;
    rows.reserve(inserted_.size());
    for (const auto& model : inserted_) rows.push_back(model->operations_->insert(connection, *model));
    return rows;
}

void ChangeTracker::commit(const std::vector<std::int64_t>& insertedRows) {
    for (const auto& model : deleted_) {
        // The key needs rowID_, which detach clears, so the entry goes first.
        registered_.erase({model->operations_->entityName, *model->rowID_});
        detach(*model);
    }
    for (const auto& model : changed_) {
        model->changed_ = false;
        model->forgetSaved();
    }
    for (std::size_t i = 0; i < inserted_.size(); ++i) {
        // Rows pair with inserted_ by position, so that list must not change between write and
        // commit.
        inserted_[i]->rowID_ = insertedRows[i];
        registerRow(inserted_[i]);
    }
    inserted_.clear();
    changed_.clear();
    deleted_.clear();
}

void ChangeTracker::rollback() {
    for (const auto& model : changed_) {
        model->changed_ = false;
        model->revertToSaved();
    }
    for (const auto& model : inserted_) detach(*model);
    inserted_.clear();
    changed_.clear();
    deleted_.clear();
}

void ChangeTracker::revert(ModelBase& model) {
    if (!holds(model) || !model.changed_) return;
    model.changed_ = false;
    model.revertToSaved();
    // The list may hold the last shared pointer to the model, so the entry goes after the final
    // access.
    erase(changed_, model);
}

}  // namespace ventaro
