#pragma once

// The date keys of the records a store holds: each record's identity for import and sync.

#include <cstdint>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro {

// The keys of every record of one kind, in fetch order, read from the dates alone. A date whose
// key does not fit 64 bits throws DatabaseError naming the kind ("a lung test").
template <class Record>
std::vector<std::int64_t> storedDateKeys(ModelContext& context, std::string_view kind) {
    const auto records = context.fetch(FetchDescriptor<Record>().fetchOnly(&Record::Values::date));
    std::vector<std::int64_t> keys;
    keys.reserve(records.size());
    for (const auto& record : records) {
        const auto key = record->date().identityKey();
        if (!key)
            throw DatabaseError(
                fmt::format("The history database holds {} whose date is out of range.", kind));
        keys.push_back(*key);
    }
    return keys;
}

}  // namespace ventaro
