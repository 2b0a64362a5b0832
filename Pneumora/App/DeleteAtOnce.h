#pragma once

// Deleting records as the screens do it: committed at once, never left for a later save. On
// failure the store and the context keep the records, no deletion stays pending, and the text
// says why.

#include <exception>
#include <memory>
#include <vector>

#include <QString>

#include "VentaroStorage/ModelContext.h"

namespace ventaro {

// "Could not delete: " and the reason, or empty when the records are gone.
template <class Record>
QString deleteAtOnce(ModelContext& context, const std::vector<std::shared_ptr<Record>>& records) {
    for (const auto& record : records) context.remove(record);
    try {
        context.save();
    } catch (const std::exception& error) {
        for (const auto& record : records) context.insert(record);  // takes the pending deletion back
        return QStringLiteral("Could not delete: ") + QString::fromUtf8(error.what());
    }
    return {};
}

}  // namespace ventaro
