#pragma once

// The description of one stored property of a record type: its name in the database and the
// member of the record's values that holds it. A record type lists its properties in schema
// order; the database builds its tables and statements from these lists.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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
struct StoredType;
template <>
struct StoredType<Date> {
    static constexpr PropertyType type = PropertyType::date;
};
template <>
struct StoredType<double> {
    static constexpr PropertyType type = PropertyType::real;
};
template <>
struct StoredType<std::optional<double>> {
    static constexpr PropertyType type = PropertyType::optionalReal;
};
template <>
struct StoredType<std::int64_t> {
    static constexpr PropertyType type = PropertyType::integer;
};
template <>
struct StoredType<std::optional<std::int64_t>> {
    static constexpr PropertyType type = PropertyType::optionalInteger;
};
template <>
struct StoredType<std::string> {
    static constexpr PropertyType type = PropertyType::text;
};
template <>
struct StoredType<Bytes> {
    static constexpr PropertyType type = PropertyType::bytes;
};
template <>
struct StoredType<std::optional<Bytes>> {
    static constexpr PropertyType type = PropertyType::optionalBytes;
};
template <>
struct StoredType<std::vector<double>> {
    static constexpr PropertyType type = PropertyType::realList;
};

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
        return {name, std::visit([]<class T>(T Values::*) { return StoredType<T>::type; }, member)};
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
