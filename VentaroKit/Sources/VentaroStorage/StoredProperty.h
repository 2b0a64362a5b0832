#pragma once

// The description of one stored property of a record type: its name in the database and the
// member of the record's values that holds it. A record type lists its properties in schema
// order; the database builds its tables and statements from these lists.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "VentaroCore/Date.h"

namespace ventaro {

using Bytes = std::vector<std::uint8_t>;

enum class PropertyType {
    date,
    real,
    optionalReal,
    integer,
    optionalInteger,
    text,
    bytes,
    optionalBytes,
    realList
};

template <class T>
constexpr PropertyType storedType() {
    if constexpr (std::is_same_v<T, Date>)
        return PropertyType::date;
    else if constexpr (std::is_same_v<T, double>)
        return PropertyType::real;
    else if constexpr (std::is_same_v<T, std::optional<double>>)
        return PropertyType::optionalReal;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return PropertyType::integer;
    else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>)
        return PropertyType::optionalInteger;
    else if constexpr (std::is_same_v<T, std::string>)
        return PropertyType::text;
    else if constexpr (std::is_same_v<T, Bytes>)
        return PropertyType::bytes;
    else if constexpr (std::is_same_v<T, std::optional<Bytes>>)
        return PropertyType::optionalBytes;
    else {
        static_assert(std::is_same_v<T, std::vector<double>>, "not a stored property type");
        return PropertyType::realList;
    }
}

// A property without its member: what the schema and the statements need.
struct PropertyDescription {
    std::string_view name;
    PropertyType type;
    friend bool operator==(const PropertyDescription&, const PropertyDescription&) = default;
};

template <class Values>
struct StoredProperty {
    using Member =
        std::variant<Date Values::*, double Values::*, std::optional<double> Values::*,
                     std::int64_t Values::*, std::optional<std::int64_t> Values::*, std::string Values::*,
                     Bytes Values::*, std::optional<Bytes> Values::*, std::vector<double> Values::*>;

    std::string_view name;
    Member member;

    PropertyDescription description() const {
        return {name, std::visit([]<class T>(T Values::*) { return storedType<T>(); }, member)};
    }
};

// The property that a member pointer names; a member that is not listed is a programming error.
template <class Values, class T>
const StoredProperty<Values>& storedProperty(const std::vector<StoredProperty<Values>>& properties,
                                             T Values::*member) {
    for (const auto& property : properties) {
        const auto* candidate = std::get_if<T Values::*>(&property.member);
        if (candidate != nullptr && *candidate == member) return property;
    }
    throw std::logic_error("The member is not a stored property.");
}

}  // namespace ventaro
