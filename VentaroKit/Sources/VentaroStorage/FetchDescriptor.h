#pragma once

// Which records of one type a fetch gives: filters that must all hold, optionally the only rows
// to consider, the sort order, how many records to pass over first, the largest number of
// records, and optionally the only properties to load at once (the others load when first read,
// and that read throws DatabaseError when the record is no longer stored).
// Properties are named by their members, so a fetch can only name stored ones.
//
//   FetchDescriptor<TrainingRecord>()
//       .where(&TrainingRecord::Values::date, Comparison::greaterOrEqual, startOfDay)
//       .sortBy(&TrainingRecord::Values::date, SortOrder::reverse)
//       .limit(1);
//
// Numbers compare as numbers do: a stored NaN matches only `notEqual`. Sorting puts absent values
// first, then NaN, then the numbers in order (reversed as a whole by SortOrder::reverse); records
// that sort equal keep the order in which they were saved, unless tiesBySaveOrder reverses it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroStorage/StoredProperty.h"

namespace ventaro {

enum class Comparison { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };
enum class SortOrder { forward, reverse };

using FilterValue = std::variant<double, std::int64_t, std::string>;

// The fetch without its record type, as the statement builder reads it.
struct FetchRequest {
    struct Filter {
        PropertyDescription property;
        Comparison comparison;
        FilterValue value;
    };
    struct Sort {
        PropertyDescription property;
        SortOrder order;
        friend bool operator==(const Sort&, const Sort&) = default;
    };

    std::vector<Filter> filters;
    std::vector<Sort> sortBy;
    SortOrder tieOrder = SortOrder::forward;  // of records that sort equal: by when they were saved
    std::optional<std::size_t> fetchLimit;
    std::size_t fetchOffset = 0;
    std::vector<std::string_view> propertiesToFetch;  // empty: all
    std::optional<std::vector<std::int64_t>> rows;    // absent: any row
};

// Properties that filters may compare: the required numbers, dates, integers and texts.
template <class T>
concept Filterable = std::same_as<T, Date> || std::same_as<T, double> || std::same_as<T, std::int64_t> ||
    std::same_as<T, std::string>;
// Properties that may set the order: those and their optional forms.
template <class T>
concept Sortable =
    Filterable<T> || std::same_as<T, std::optional<double>> || std::same_as<T, std::optional<std::int64_t>>;

template <class Record>
class FetchDescriptor {
public:
    using Values = typename Record::Values;

    template <Filterable T>
    FetchDescriptor& where(T Values::*member, Comparison comparison, const T& value) {
        request_.filters.push_back({describe(member), comparison, filterValue(value)});
        return *this;
    }

    template <Sortable T>
    FetchDescriptor& sortBy(T Values::*member, SortOrder order = SortOrder::forward) {
        request_.sortBy.push_back({describe(member), order});
        return *this;
    }

    // Records that sort equal in the order they were saved or in its reverse, so that a list shown
    // newest first is the oldest-first list read backwards, ties included.
    FetchDescriptor& tiesBySaveOrder(SortOrder order) {
        request_.tieOrder = order;
        return *this;
    }

    FetchDescriptor& limit(std::size_t count) {
        request_.fetchLimit = count;
        return *this;
    }

    // Only the records of these rows (as ModelContext::fetchRows gives them), for reading a long
    // list a page at a time.
    FetchDescriptor& rows(std::vector<std::int64_t> rowIDs) {
        request_.rows = std::move(rowIDs);
        return *this;
    }

    // Passes over the first records of the order: each of them is read on the way.
    FetchDescriptor& offset(std::size_t count) {
        request_.fetchOffset = count;
        return *this;
    }

    template <class... T>
    FetchDescriptor& fetchOnly(T Values::*... members) {
        (request_.propertiesToFetch.push_back(describe(members).name), ...);
        return *this;
    }

    const FetchRequest& request() const { return request_; }

private:
    template <class T>
    static PropertyDescription describe(T Values::*member) {
        return storedProperty(Record::schemaMetadata(), member).description();
    }

    static FilterValue filterValue(const Date& value) { return value.secondsSinceReference; }
    static FilterValue filterValue(double value) { return value; }
    static FilterValue filterValue(std::int64_t value) { return value; }
    static FilterValue filterValue(const std::string& value) { return value; }

    FetchRequest request_;
};

}  // namespace ventaro
