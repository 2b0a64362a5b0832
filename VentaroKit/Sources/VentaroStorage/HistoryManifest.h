#pragma once

// What one device's history holds, for a sync: the date keys of its lung tests, training
// sessions, apnea tests and TIRE tests. Custom exercises are never listed: a device always sends
// all of them and the receiver skips those it has.

#include <cstdint>
#include <set>

#include "VentaroCore/Json.h"

namespace ventaro {

class ModelContext;

struct HistoryManifest {
    std::set<std::int64_t> lungTests;
    std::set<std::int64_t> training;
    std::set<std::int64_t> apnea;
    std::set<std::int64_t> tire;

    friend bool operator==(const HistoryManifest&, const HistoryManifest&) = default;

    // Reads only the dates. Throws DatabaseError when the store cannot be read or holds a date
    // whose key does not fit 64 bits.
    static HistoryManifest snapshot(ModelContext& context);

    // {"lungTests": [...], "training": [...], "apnea": [...], "tire": [...]}
    OrderedJson toJson() const;
    // All four members required, others ignored; a repeated key counts once. Throws DecodingError.
    static HistoryManifest fromJson(const Json& value);
    static HistoryManifest fromJson(const OrderedJson& value);
};

}  // namespace ventaro
