#pragma once

// A screen's save or delete of one record, committed at once. A failure leaves the history and
// the context as they were and gives the text the screen shows: "Could not save: " or "Could not
// delete: " and the reason. Main thread only.

#include <exception>
#include <memory>

#include <QString>

#include "VentaroStorage/ModelContext.h"

namespace ventaro::HistoryWrites {

QString failure(const char* prefix, const std::exception& error);

// Empty on success.
template <class Record>
QString insert(ModelContext& context, const std::shared_ptr<Record>& record) {
    context.insert(record);
    try {
        context.save();
    } catch (const std::exception& error) {
        // Out of the context again, so that no later save stores it behind the user's back.
        context.remove(record);
        return failure("Could not save: ", error);
    }
    return {};
}

// Saves a change made to a stored record. Empty on success; on failure the record takes back its
// saved values.
template <class Record>
QString saveChange(ModelContext& context, const std::shared_ptr<Record>& record) {
    try {
        context.save();
    } catch (const std::exception& error) {
        // Otherwise the next unrelated save would store the change behind the user's back.
        context.revert(*record);
        return failure("Could not save: ", error);
    }
    return {};
}

// Empty on success.
template <class Record>
QString remove(ModelContext& context, const std::shared_ptr<Record>& record) {
    context.remove(record);
    try {
        context.save();
    } catch (const std::exception& error) {
        context.insert(record);  // takes the pending deletion back
        return failure("Could not delete: ", error);
    }
    return {};
}

}  // namespace ventaro::HistoryWrites
