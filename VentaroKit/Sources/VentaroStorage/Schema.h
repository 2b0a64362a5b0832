#pragma once

// What the database stores: its version and, per record type, the table of its properties.

#include <string>
#include <string_view>
#include <vector>

#include "VentaroStorage/StoredProperty.h"

namespace ventaro {

struct EntityDescription {
    std::string_view name;
    std::vector<PropertyDescription> properties;
    friend bool operator==(const EntityDescription&, const EntityDescription&) = default;
};

struct Schema {
    std::string version;
    std::vector<EntityDescription> entities;
};

}  // namespace ventaro
