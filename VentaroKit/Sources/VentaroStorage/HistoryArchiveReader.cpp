#include "VentaroStorage/HistoryArchiveReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "VentaroCore/Base64.h"
#include "VentaroCore/Json.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroStorage/HistoryArchiveFields.h"

namespace ventaro {

namespace {

using Scalar = HistoryArchiveReader::Scalar;
using Number = HistoryArchiveReader::Number;
// What is wrong with a value; empty when it was taken.
using Problem = std::string_view;

constexpr Problem expectedNumber = "expected a number";
constexpr Problem expectedInteger = "expected an integer";
constexpr Problem outOfRange = "number out of range";
constexpr Problem expectedString = "expected a string";
constexpr Problem expectedBase64 = "expected Base64 data";
constexpr Problem expectedArray = "expected an array";
constexpr Problem expectedObject = "expected an object";
constexpr Problem missingKey = "missing required key";

double toDouble(const Number& number) {
    return std::visit([](auto value) { return static_cast<double>(value); }, number.value);
}

// Integral numbers only, within 64 bits.
Problem toInt64(const Number& number, std::int64_t& out) {
    if (const auto* integer = std::get_if<std::int64_t>(&number.value)) {
        out = *integer;
        return {};
    }
    if (const auto* large = std::get_if<std::uint64_t>(&number.value)) {
        if (*large > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return outOfRange;
        out = static_cast<std::int64_t>(*large);
        return {};
    }
    const double real = std::get<double>(number.value);
    if (number.integerTooLarge) return outOfRange;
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
    auto* const* text = std::get_if<std::string*>(&value);
    if (text == nullptr) return expectedString;
    out = std::move(**text);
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
Problem assign(Scalar&, std::vector<double>&) {
    return expectedArray;
}
template <class T>
Problem assign(Scalar& value, std::optional<T>& out) {
    return assign(value, out.emplace());
}

}  // namespace

class HistoryArchiveReader::ListReader {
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

namespace {

template <class Record>
class ListReaderOf final : public HistoryArchiveReader::ListReader {
public:
    using Values = typename Record::Values;
    using Property = historyArchiveFields::Property<Record>;

    ListReaderOf(std::string_view name, std::vector<Values>& entries) : ListReader(name), entries_(entries) {}

    void clear() override { entries_.clear(); }

    void beginEntry() override {
        entry_ = Values{};
        seen_ = 0;
    }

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

    Problem number(Scalar& value) override {
        const auto* number = std::get_if<Number>(&value);
        if (number == nullptr) return expectedNumber;
        numbers_->push_back(toDouble(*number));
        return {};
    }

    Problem endEntry() override {
        const auto& properties = Record::schemaMetadata();
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if ((seen_ & (std::uint32_t{1} << i)) == 0 && !historyArchiveFields::isOptional<Record>(properties[i])) {
                field_ = properties[i].name;
                return missingKey;
            }
        }
        entries_.push_back(std::move(entry_));
        return {};
    }

private:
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

HistoryArchiveReader::HistoryArchiveReader()
    : lists_{std::make_unique<ListReaderOf<LungTestRecord>>("lungTests", archive_.lungTests),
             std::make_unique<ListReaderOf<TrainingRecord>>("training", archive_.training),
             std::make_unique<ListReaderOf<ApneaRecord>>("apnea", archive_.apnea),
             std::make_unique<ListReaderOf<TIRERecord>>("tire", archive_.tire),
             std::make_unique<ListReaderOf<CustomExerciseRecord>>("customExercises", archive_.customExercises)} {}

HistoryArchiveReader::~HistoryArchiveReader() = default;

void HistoryArchiveReader::fail(std::string_view problem, std::string_view key) {
    if (!problem_) {
        problem_ = list_ != nullptr
                       ? fmt::format("The history file couldn't be read: {} for \"{}\" in {} entry {}.", problem, key,
                                     list_->name(), list_->entryNumber())
                       : fmt::format("The history file couldn't be read: {} for \"{}\".", problem, key);
    }
    // Everything up to the top-level object is passed over from here on.
    skip_ = depth_ - 1;
    list_ = nullptr;
}

bool HistoryArchiveReader::scalar(Scalar value) {
    if (skip_ > 0) return true;
    if (skipNextValue_) {
        skipNextValue_ = false;
        return true;
    }
    switch (depth_) {
        case 0:
            return false;  // the document is no object
        case 1:
            return topScalar(value);
        case 2:
            fail(expectedObject, list_->name());
            return true;
        case 3:
            if (const Problem problem = list_->value(value); !problem.empty()) fail(problem, list_->field());
            return true;
        default:
            if (const Problem problem = list_->number(value); !problem.empty()) fail(problem, list_->field());
            return true;
    }
}

bool HistoryArchiveReader::topScalar(Scalar& value) {
    const bool isNull = std::holds_alternative<std::nullptr_t>(value);
    switch (topKey_) {
        case TopKey::format: {
            auto* const* text = std::get_if<std::string*>(&value);
            format_ = text != nullptr ? std::optional<std::string>(std::move(**text)) : std::nullopt;
            break;
        }
        case TopKey::version: {
            std::int64_t version = 0;
            const auto* number = std::get_if<Number>(&value);
            version_ = number != nullptr && toInt64(*number, version).empty() ? std::optional(version) : std::nullopt;
            break;
        }
        case TopKey::exported:
            exportedSeen_ = !isNull;
            if (!isNull)
                if (const Problem problem = assign(value, archive_.exported); !problem.empty()) fail(problem, "exported");
            break;
        case TopKey::list:
            listSeen_[topList_] = !isNull;
            if (!isNull) fail(expectedArray, lists_[topList_]->name());
            break;
        default:
            break;
    }
    topKey_ = TopKey::none;
    return true;
}

bool HistoryArchiveReader::key(std::string& name) {
    if (skip_ > 0) return true;
    if (depth_ == 1) {
        topKey_ = TopKey::ignored;
        if (name == "format") topKey_ = TopKey::format;
        if (name == "version") topKey_ = TopKey::version;
        if (name == "exported") topKey_ = TopKey::exported;
        for (std::size_t i = 0; i < lists_.size(); ++i) {
            if (name == lists_[i]->name()) {
                topKey_ = TopKey::list;
                topList_ = i;
            }
        }
        // After a problem the records are no longer read; the header still counts.
        if (topKey_ == TopKey::list && problem_) topKey_ = TopKey::ignored;
        skipNextValue_ = topKey_ == TopKey::ignored;
        return true;
    }
    if (!list_->selectField(name)) skipNextValue_ = true;
    return true;
}

// A container where a value was expected: a list's array, an entry's object, a list of numbers.
bool HistoryArchiveReader::start_object(std::size_t) {
    ++depth_;
    if (skip_ > 0) {
        ++skip_;
        return true;
    }
    if (skipNextValue_) {
        skipNextValue_ = false;
        skip_ = 1;
        return true;
    }
    switch (depth_) {
        case 1:
            topIsObject_ = true;
            return true;
        case 2:  // a header value or a list that is an object
            if (topKey_ == TopKey::list) {
                listSeen_[topList_] = true;
                fail(expectedArray, lists_[topList_]->name());
            } else if (topKey_ == TopKey::exported) {
                exportedSeen_ = true;
                fail(expectedNumber, "exported");
            } else {
                if (topKey_ == TopKey::format) format_.reset();
                if (topKey_ == TopKey::version) version_.reset();
                skip_ = 1;
            }
            topKey_ = TopKey::none;
            return true;
        case 3:
            list_->beginEntry();
            return true;
        default:
            fail(list_->unexpectedContainer(), list_->field());
            return true;
    }
}

bool HistoryArchiveReader::start_array(std::size_t) {
    ++depth_;
    if (skip_ > 0) {
        ++skip_;
        return true;
    }
    if (skipNextValue_) {
        skipNextValue_ = false;
        skip_ = 1;
        return true;
    }
    switch (depth_) {
        case 1:
            return false;  // the document is no object
        case 2:
            if (topKey_ == TopKey::list) {
                listSeen_[topList_] = true;
                list_ = lists_[topList_].get();
                list_->clear();
            } else if (topKey_ == TopKey::exported) {
                exportedSeen_ = true;
                fail(expectedNumber, "exported");
            } else {
                if (topKey_ == TopKey::format) format_.reset();
                if (topKey_ == TopKey::version) version_.reset();
                skip_ = 1;
            }
            topKey_ = TopKey::none;
            return true;
        case 3:
            fail(expectedObject, list_->name());
            return true;
        case 4:
            if (const Problem problem = list_->beginNumbers(); !problem.empty()) fail(problem, list_->field());
            return true;
        default:
            fail(expectedNumber, list_->field());
            return true;
    }
}

bool HistoryArchiveReader::end_object() {
    --depth_;
    if (skip_ > 0) {
        --skip_;
        return true;
    }
    if (depth_ == 2)
        if (const Problem problem = list_->endEntry(); !problem.empty()) {
            fail(problem, list_->field());
            // The entry's object is closed already: only its list is left to pass over.
        }
    return true;
}

bool HistoryArchiveReader::end_array() {
    --depth_;
    if (skip_ > 0) {
        --skip_;
        return true;
    }
    if (depth_ == 1) list_ = nullptr;
    return true;
}

HistoryArchive HistoryArchiveReader::finish(bool parsed) {
    if (!parsed || !topIsObject_ || format_ != HistoryArchive::formatName || !version_)
        throw HistoryArchive::ArchiveError::notAnArchive();
    if (*version_ > HistoryArchive::currentVersion) throw HistoryArchive::ArchiveError::newerVersion(*version_);
    if (problem_) throw DecodingError(*problem_);
    if (!exportedSeen_) throw DecodingError(fmt::format("The history file couldn't be read: {} for \"exported\".", missingKey));
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (!listSeen_[i])
            throw DecodingError(
                fmt::format("The history file couldn't be read: {} for \"{}\".", missingKey, lists_[i]->name()));
    archive_.format = std::move(*format_);
    archive_.version = *version_;
    return std::move(archive_);
}

HistoryArchive HistoryArchiveReader::read(std::string_view bytes) {
    HistoryArchiveReader reader;
    const bool parsed = nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &reader);
    return reader.finish(parsed);
}

}  // namespace ventaro
