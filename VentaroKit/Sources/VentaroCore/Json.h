#pragma once

// Strict JSON reading and checked JSON writing shared by every stored or exchanged form.
// Readers: unknown keys are ignored, `null` counts as absent, required keys and types are strict,
// integer fields accept only integral numbers. Writers refuse non-finite numbers, which
// nlohmann would otherwise write as `null`.

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/RawEnum.h"

namespace ventaro {

using Json = nlohmann::json;                // keys sorted: the sorted stored forms
using OrderedJson = nlohmann::ordered_json; // declaration order: the unsorted forms

// A JSON value that does not have the expected shape. The message is user-facing.
class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that cannot be written as JSON (a non-finite number).
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json {

// Number rules of every form: a double keeps the sign of a zero. Writers spell −0.0 "-0.0" (a
// parser reads "-0" as the integer 0); readers take a number "-0" as −0.0, which is still the
// integral number 0 for an integer field.

// The text of a double for writing: the shortest that reads back the same, −0.0 as "-0.0".
std::string numberText(double value);
// The same text appended to `out`, for writers that build one buffer.
void appendNumberText(std::string& out, double value);
// The JSON text with every number "-0" outside strings spelled "-0.0"; absent when it has none,
// so that the text can be parsed as it is. Every reader of our forms parses through it.
std::optional<std::string> withSignedZeros(std::string_view text);

// Parses text; malformed text throws DecodingError.
Json parse(std::string_view text);
OrderedJson parseOrdered(std::string_view text);

// Writes compactly (no blanks), as stored blobs are written.
std::string dump(const Json& value);
std::string dump(const OrderedJson& value);

// Runs a decoder of stored or received bytes: a DecodingError gives an absent value, never a partial one.
template <class Decode>
auto decodeOrAbsent(Decode decode) -> std::optional<decltype(decode())> {
    try {
        return decode();
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

// Runs an encoder whose failure is reported as an absent value instead of an EncodingError.
template <class Encode>
auto encodeOrAbsent(Encode encode) -> std::optional<decltype(encode())> {
    try {
        return encode();
    } catch (const EncodingError&) {
        return std::nullopt;
    }
}

[[noreturn]] void fail(std::string_view key, std::string_view problem);

template <class J>
void requireObject(const J& value, std::string_view what = "value") {
    if (!value.is_object()) fail(what, "expected an object");
}

template <class J>
void requireArray(const J& value, std::string_view what = "value") {
    if (!value.is_array()) fail(what, "expected an array");
}

// The member under key, or nullptr when it is missing or null.
template <class J>
const J* member(const J& object, std::string_view key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

template <class J>
const J& requireMember(const J& object, std::string_view key) {
    const J* value = member(object, key);
    if (value == nullptr) fail(key, "missing required key");
    return *value;
}

template <class J>
double asDouble(const J& value, std::string_view key) {
    if (!value.is_number()) fail(key, "expected a number");
    return value.template get<double>();
}

template <class J>
std::int64_t asInt64(const J& value, std::string_view key) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.template get<std::uint64_t>() > INT64_MAX)
            fail(key, "number out of range");
        return value.template get<std::int64_t>();
    }
    if (value.is_number_float()) {
        double d = value.template get<double>();
        if (std::trunc(d) == d) {
            if (auto i = checkedCast<std::int64_t>(d)) return *i;
            fail(key, "number out of range");
        }
        fail(key, "expected an integer");
    }
    fail(key, "expected a number");
}

template <class J>
std::string asString(const J& value, std::string_view key) {
    if (!value.is_string()) fail(key, "expected a string");
    return value.template get<std::string>();
}

template <class J>
bool asBool(const J& value, std::string_view key) {
    if (!value.is_boolean()) fail(key, "expected a boolean");
    return value.template get<bool>();
}

// A case of an enumeration with raw strings; any other string fails.
template <class E, class J>
E asCase(const J& value, std::string_view key) {
    if (auto c = fromRaw<E>(asString(value, key))) return *c;
    fail(key, "unknown value");
}

template <class J>
double requireDouble(const J& object, std::string_view key) {
    return asDouble(requireMember(object, key), key);
}
template <class J>
std::int64_t requireInt64(const J& object, std::string_view key) {
    return asInt64(requireMember(object, key), key);
}
template <class J>
std::string requireString(const J& object, std::string_view key) {
    return asString(requireMember(object, key), key);
}
template <class J>
bool requireBool(const J& object, std::string_view key) {
    return asBool(requireMember(object, key), key);
}

template <class E, class J>
E requireCase(const J& object, std::string_view key) {
    return asCase<E>(requireMember(object, key), key);
}

template <class J>
std::optional<double> optionalDouble(const J& object, std::string_view key) {
    const J* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    return asDouble(*value, key);
}
template <class J>
std::optional<std::int64_t> optionalInt64(const J& object, std::string_view key) {
    const J* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    return asInt64(*value, key);
}
template <class J>
std::optional<std::string> optionalString(const J& object, std::string_view key) {
    const J* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    return asString(*value, key);
}
template <class J>
std::optional<bool> optionalBool(const J& object, std::string_view key) {
    const J* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    return asBool(*value, key);
}
template <class E, class J>
std::optional<E> optionalCase(const J& object, std::string_view key) {
    const J* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    return asCase<E>(*value, key);
}

// A list as a JSON array of J, one element per item in list order.
template <class J, class T, class Element>
J toArray(const std::vector<T>& items, Element element) {
    J array = J::array();
    for (const T& item : items) array.push_back(element(item));
    return array;
}

// A JSON array read element by element; the first mismatch throws.
template <class T, class J, class Element>
std::vector<T> asArray(const J& value, std::string_view what, Element element) {
    requireArray(value, what);
    std::vector<T> items;
    items.reserve(value.size());
    for (const J& item : value) items.push_back(element(item));
    return items;
}

// A finite number for writing; a non-finite one throws EncodingError naming the key.
double finite(double value, std::string_view key);

}  // namespace json
}  // namespace ventaro
