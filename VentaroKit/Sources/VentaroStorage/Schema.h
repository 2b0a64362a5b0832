#pragma once

// What the database stores: its version and, per record type, the table of its properties and
// the indexes it keeps.

#include <string>
#include <string_view>
#include <vector>

#include "VentaroStorage/FetchDescriptor.h"
#include "VentaroStorage/StoredProperty.h"

namespace ventaro {

// An index in one fetch order (the order's properties, then the save order as the order's ties
// read), so that a fetch in that order or in its exact reverse reads no more rows than it gives.
// A unique index refuses a second record with the same values of the order's properties.
struct IndexDescription {
    std::string_view name;
    std::vector<FetchRequest::Sort> sortBy;
    SortOrder tieOrder = SortOrder::forward;
    bool unique = false;

    template <class Record>
    static IndexDescription of(std::string_view name, const FetchDescriptor<Record>& order, bool unique = false) {
        return {name, order.request().sortBy, order.request().tieOrder, unique};
    }
    friend bool operator==(const IndexDescription&, const IndexDescription&) = default;
};

struct EntityDescription {
    std::string_view name;
    std::vector<PropertyDescription> properties;
    std::vector<IndexDescription> indexes;
    friend bool operator==(const EntityDescription&, const EntityDescription&) = default;
};

struct Schema {
    std::string version;
    std::vector<EntityDescription> entities;
};

}  // namespace ventaro
