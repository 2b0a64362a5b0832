#pragma once

// The entries of the history file's lists, built from the parser's events one value at a time:
// each value is checked against the type of the property its key names.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "VentaroCore/JsonEventReader.h"
#include "VentaroStorage/HistoryArchive.h"

namespace ventaro::historyArchiveEntries {

// One value as the reader hands it over.
using Number = json::Number;
using Scalar = std::variant<std::nullptr_t, bool, Number, std::string*>;

// What is wrong with a value; empty when it was taken.
using Problem = std::string_view;

inline constexpr Problem expectedNumber = "expected a number";
inline constexpr Problem expectedInteger = "expected an integer";
inline constexpr Problem outOfRange = "number out of range";
inline constexpr Problem expectedString = "expected a string";
inline constexpr Problem expectedBase64 = "expected Base64 data";
inline constexpr Problem expectedArray = "expected an array";
inline constexpr Problem expectedObject = "expected an object";
inline constexpr Problem missingKey = "missing required key";

// Integral numbers only, within 64 bits.
Problem toInt64(const Number& number, std::int64_t& out);
// A number as seconds since 1970.
Problem assign(Scalar& value, Date& out);

// The entries of one list.
class ListReader {
public:
    explicit ListReader(std::string_view name) : name_(name) {}
    virtual ~ListReader() = default;

    std::string_view name() const { return name_; }
    std::string_view field() const { return field_; }
    std::size_t entryNumber() const { return entryCount() + 1; }

    virtual void clear() = 0;
    virtual void beginEntry() = 0;
    // False for a key that the entry does not have; its value is then ignored.
    virtual bool selectField(std::string_view key) = 0;
    virtual Problem value(Scalar& value) = 0;
    // An array as the value: only lists of numbers take one.
    virtual Problem beginNumbers() = 0;
    // What the selected property expects instead of an object or an array.
    virtual Problem unexpectedContainer() const = 0;
    virtual Problem number(Scalar& value) = 0;
    // Adds the entry when it has every required property; else names the missing one.
    virtual Problem endEntry() = 0;

protected:
    virtual std::size_t entryCount() const = 0;

    std::string_view name_;
    std::string_view field_;
};

// The five lists' readers, filling the archive's lists, in the order lung tests, training
// sessions, apnea tests, TIRE tests, custom exercises.
std::array<std::unique_ptr<ListReader>, 5> listReaders(HistoryArchive& archive);

}  // namespace ventaro::historyArchiveEntries
