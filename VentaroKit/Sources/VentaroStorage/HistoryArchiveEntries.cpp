/*
 * Converts the parsed values of a history file into typed records. For one entry, a list reader
 * goes through beginEntry, then selectField with value or beginNumbers and number, then endEntry,
 * which appends the finished record to the archive's vector. The schema of the record kind decides
 * which conversion applies. Failures come back as a Problem, where an empty one means success.
 */
#include "VentaroStorage/HistoryArchiveEntries.h"

#include <cmath>
#include <limits>

#include "VentaroCore/Base64.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroStorage/HistoryArchiveFields.h"

namespace ventaro::historyArchiveEntries {

namespace {
// Large integers are rounded to the nearest double, as doubles hold integers exactly only up to
// 2^53.
double toDouble(const Number& number) {
    return std::visit([](auto value) { return static_cast<double>(value); }, number.value);
}
}  // namespace

// Integral numbers only, within 64 bits.
Problem toInt64(const Number& number, std::int64_t& out) {
    if (const auto* integer = std::get_if<std::int64_t>(&number.value)) {
        out = *integer;
        return {};
    }
    if (const auto* large = std::get_if<std::uint64_t>(&number.value)) {
        // Compared as unsigned before the cast: 9223372036854775808 is one above the limit and is
        // refused instead of turning negative.
        if (*large > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return outOfRange;
        out = static_cast<std::int64_t>(*large);
        return {};
    }
    const double real = std::get<double>(number.value);
    // Must come before the conversion: as a double, -9223372036854775809 is rounded to -2^63,
    // which fits and would be accepted as a different number.
    if (number.integerTooLarge) return outOfRange;
    // 1.5 stops here, 72.0 passes, and 1e19 passes too but fails the range check below.
    if (std::trunc(real) != real) return expectedInteger;
    const auto integer = checkedCast<std::int64_t>(real);
    if (!integer) return outOfRange;
    out = *integer;
    return {};
}

// One value into one property; null has been handled by the caller.
Problem assign(Scalar& value, Date& out) {
    const auto* number = std::get_if<Number>(&value);
    if (number == nullptr) return expectedNumber;
    out = Date::fromUnix(toDouble(*number));
    return {};
}
Problem assign(Scalar& value, double& out) {
    const auto* number = std::get_if<Number>(&value);
    if (number == nullptr) return expectedNumber;
    out = toDouble(*number);
    return {};
}
Problem assign(Scalar& value, std::int64_t& out) {
    const auto* number = std::get_if<Number>(&value);
    return number == nullptr ? expectedNumber : toInt64(*number, out);
}
Problem assign(Scalar& value, std::string& out) {
    // The variant holds a pointer to the text and get_if returns a pointer to that, hence the
    // double dereference.
    auto* const* text = std::get_if<std::string*>(&value);
    if (text == nullptr) return expectedString;
    // Copied, not taken: the reader's buffer keeps the room a long Base64 text made in it, which a
    // short text taken with it would carry off, and the next long text would have to make again.
    out.assign(**text);
    return {};
}
Problem assign(Scalar& value, Bytes& out) {
    auto* const* text = std::get_if<std::string*>(&value);
    if (text == nullptr) return expectedString;
    auto bytes = base64::decode(**text);
    if (!bytes) return expectedBase64;
    out = std::move(*bytes);
    return {};
}
// No single value can fill a number list; its elements arrive through beginNumbers() and number().
Problem assign(Scalar&, std::vector<double>&) {
    return expectedArray;
}
template <class T>
Problem assign(Scalar& value, std::optional<T>& out) {
    // Creates the inner value first, then lets the overload for T fill it.
    return assign(value, out.emplace());
}

namespace {

// One bit of `seen_` stands for one property, by its index in the schema, so a record kind can
// have at most 32 properties.
template <class Record>
class ListReaderOf final : public ListReader {
public:
    using Values = typename Record::Values;
    using Property = historyArchiveFields::Property<Record>;

    ListReaderOf(std::string_view name, std::vector<Values>& entries) : ListReader(name), entries_(entries) {}

    void clear() override { entries_.clear(); }

    void beginEntry() override {
        // Starts from fresh values, because endEntry() has moved the last ones away and keys
        // absent from this entry are never assigned.
        entry_ = Values{};
        seen_ = 0;
    }

    // On false the previous property stays selected, so a value of an unknown key must not be
    // passed to value().
    bool selectField(std::string_view key) override {
        const auto& properties = Record::schemaMetadata();
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (properties[i].name == key) {
                property_ = i;
                field_ = properties[i].name;
                return true;
            }
        }
        return false;
    }

    Problem value(Scalar& value) override {
        if (std::holds_alternative<std::nullptr_t>(value)) {
            // Null is absence: an optional property stays absent, a required one is missing.
            std::visit([&](auto member) { reset(entry_.*member); }, property().member);
            // Undoes an earlier value of a repeated key: "level":"expert" and then "level":null
            // counts as missing.
            seen_ &= ~bit();
            return {};
        }
        const Problem problem =
            std::visit([&](auto member) { return assign(value, entry_.*member); }, property().member);
        if (problem.empty()) seen_ |= bit();
        return problem;
    }

    Problem beginNumbers() override {
        const auto* member = std::get_if<std::vector<double> Values::*>(&property().member);
        if (member == nullptr) return unexpectedContainer();
        // Points into `entry_`, so it is good only until the entry ends. Clearing lets a repeated
        // key replace its list, and the bit is set at once so that an empty list counts as
        // present.
        numbers_ = &(entry_.**member);
        numbers_->clear();
        seen_ |= bit();
        return {};
    }

    Problem unexpectedContainer() const override {
        switch (property().description().type) {
            case PropertyType::text:
            case PropertyType::bytes:
            case PropertyType::optionalBytes:
                return expectedString;
            default:
                return expectedNumber;
        }
    }

    // Null is no absence inside a list: it is refused like any other value that is not a number.
    Problem number(Scalar& value) override {
        const auto* number = std::get_if<Number>(&value);
        if (number == nullptr) return expectedNumber;
        numbers_->push_back(toDouble(*number));
        return {};
    }

    Problem endEntry() override {
        const auto& properties = Record::schemaMetadata();
        for (std::size_t i = 0; i < properties.size(); ++i) {
            // Stops at the first required property without a value, in schema order, and selects
            // its name for the report. The entry is then not appended.
            if ((seen_ & (std::uint32_t{1} << i)) == 0 &&
                !historyArchiveFields::isOptional<Record>(properties[i])) {
                field_ = properties[i].name;
                return missingKey;
            }
        }
        entries_.push_back(std::move(entry_));
        return {};
    }

private:
    // Counts finished entries only: while the second is being read, this is 1.
    std::size_t entryCount() const override { return entries_.size(); }
    std::uint32_t bit() const { return std::uint32_t{1} << property_; }

    const Property& property() const { return Record::schemaMetadata()[property_]; }

    template <class T>
    static void reset(T& value) {
        value = T{};
    }

    std::vector<Values>& entries_;
    Values entry_{};
    std::uint32_t seen_ = 0;
    std::size_t property_ = 0;
    std::vector<double>* numbers_ = nullptr;
};

}  // namespace

// The readers keep references to the archive's vectors, so the archive must stay in place as long
// as they are used. The names have to match the list keys that encoded() writes.
std::array<std::unique_ptr<ListReader>, 5> listReaders(HistoryArchive& archive) {
    return {std::make_unique<ListReaderOf<LungTestRecord>>("lungTests", archive.lungTests),
            std::make_unique<ListReaderOf<TrainingRecord>>("training", archive.training),
            std::make_unique<ListReaderOf<ApneaRecord>>("apnea", archive.apnea),
            std::make_unique<ListReaderOf<TIRERecord>>("tire", archive.tire),
            std::make_unique<ListReaderOf<CustomExerciseRecord>>("customExercises", archive.customExercises)};
}

}  // namespace ventaro::historyArchiveEntries
