#pragma once

// The common part of every history record: its identity in the database, the context that
// tracks its changes, and the observers of its writes. A record is one object: two records with
// equal values are still two records, and a context hands out one object per stored row.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "VentaroStorage/ObserverList.h"
#include "VentaroStorage/PersistentIdentifier.h"
#include "VentaroStorage/StoredProperty.h"

namespace ventaro {

class ChangeTracker;
class ModelContext;
struct EntityOperations;

class ModelBase : public std::enable_shared_from_this<ModelBase> {
public:
    virtual ~ModelBase() = default;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;

    // Absent until the record is saved, and again once its deletion is saved.
    std::optional<PersistentIdentifier> id() const;

    // Called after every write of a stored property with the property's name, also when the
    // written value equals the old one.
    Subscription observeWrites(std::function<void(std::string_view property)> observer) {
        return writeObservers_.add(std::move(observer));
    }

protected:
    ModelBase() = default;

    // A saved record keeps its saved values before its first change, for a rollback.
    bool keepsSavedValues() const { return rowID_.has_value() && !changed_; }
    void didWrite(std::string_view property);

private:
    friend class ChangeTracker;

    virtual std::string_view modelEntityName() const = 0;
    virtual void revertToSaved() = 0;
    virtual void forgetSaved() = 0;

    std::weak_ptr<ChangeTracker> tracker_;
    const EntityOperations* operations_ = nullptr;
    std::optional<std::int64_t> rowID_;
    bool changed_ = false;
    ObserverList<std::string_view> writeObservers_;
};

// Record is the record type (it lists its properties in `schemaMetadata()` and names itself in
// `entityName`); V holds its stored values.
template <class Record, class V>
class PersistentModel : public ModelBase {
public:
    using Values = V;

    // All stored values; a partly fetched record loads the rest first.
    const Values& backingData() const {
        complete();
        return values_;
    }

protected:
    explicit PersistentModel(Values values) : values_(std::move(values)) {}

    template <class T>
    const T& get(T Values::*member) const {
        if (fault_ && !isFetched(nameOf(member))) complete();
        return values_.*member;
    }

    template <class T>
    void set(T Values::*member, T value) {
        complete();
        if (keepsSavedValues() && !saved_) saved_ = values_;
        values_.*member = std::move(value);
        didWrite(nameOf(member));
    }

private:
    friend class ModelContext;

    template <class T>
    static std::string_view nameOf(T Values::*member) {
        return storedProperty(Record::schemaMetadata(), member).name;
    }

    // A record fetched with only some properties; `load` gives all of them when another is read.
    void adoptPartial(std::vector<std::string_view> fetched, std::function<Values()> load) {
        fetched_ = std::move(fetched);
        fault_ = std::move(load);
    }

    bool isFetched(std::string_view name) const {
        for (std::string_view fetched : fetched_)
            if (fetched == name) return true;
        return false;
    }

    void complete() const {
        if (!fault_) return;
        values_ = fault_();
        fault_ = nullptr;
        fetched_.clear();
    }

    std::string_view modelEntityName() const override { return Record::entityName; }
    void revertToSaved() override {
        if (saved_) values_ = *std::exchange(saved_, std::nullopt);
    }
    void forgetSaved() override { saved_.reset(); }

    mutable Values values_;
    std::optional<Values> saved_;
    mutable std::function<Values()> fault_;
    mutable std::vector<std::string_view> fetched_;
};

}  // namespace ventaro
