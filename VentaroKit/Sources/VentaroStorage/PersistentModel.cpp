/*
 * Builds a record's identity from its row, and reports each write to the tracker, if still alive,
 * before the observers.
 */
#include "VentaroStorage/PersistentModel.h"

#include "VentaroStorage/ChangeTracker.h"

namespace ventaro {

std::optional<PersistentIdentifier> ModelBase::id() const {
    if (!rowID_) return std::nullopt;
    return PersistentIdentifier{modelEntityName(), *rowID_};
}

void ModelBase::didWrite(std::string_view property) {
    if (auto tracker = tracker_.lock()) tracker->markChanged(*this);
    writeObservers_.notify(property);
}

}  // namespace ventaro
