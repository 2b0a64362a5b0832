#pragma once

// The properties of each kind of history file entry as the file writes them: every stored
// property of the record type, under its own name, keys in ascending order.

#include <algorithm>
#include <vector>

#include "VentaroStorage/StoredProperty.h"

namespace ventaro::historyArchiveFields {

template <class Record>
using Property = StoredProperty<typename Record::Values>;

template <class Record>
const std::vector<const Property<Record>*>& sorted() {
    static const std::vector<const Property<Record>*> properties = [] {
        std::vector<const Property<Record>*> out;
        for (const auto& property : Record::schemaMetadata()) out.push_back(&property);
        std::ranges::sort(out, {}, &Property<Record>::name);
        return out;
    }();
    return properties;
}

// Whether a property may be left out of an entry.
template <class Record>
bool isOptional(const Property<Record>& property) {
    const PropertyType type = property.description().type;
    return type == PropertyType::optionalReal || type == PropertyType::optionalInteger ||
           type == PropertyType::optionalBytes;
}

}  // namespace ventaro::historyArchiveFields
