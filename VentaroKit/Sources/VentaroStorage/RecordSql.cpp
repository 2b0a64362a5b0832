/*
 * Builds the SQL texts for one record type's table from its EntityDescription and, for fetches,
 * collects the values to bind. The row identity comes first in the table and in the row selects,
 * followed by the properties. insert and update number their parameters by property order, which
 * the caller must follow when binding. For fetches, condition and fromClause push a value and then
 * write the list's new size as its number, so text and list stay in step. Indexes and fetches
 * share orderTerms, so an index matches a fetch of the same order.
 */
#include "VentaroStorage/RecordSql.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ventaro::recordSql {

namespace {
// These types get the number test in filters and orders, so they must be the same ones that
// columnType gives ANY.
bool holdsNumbers(PropertyType type) {
    return type == PropertyType::date || type == PropertyType::real || type == PropertyType::optionalReal;
}

bool isOptional(PropertyType type) {
    return type == PropertyType::optionalReal || type == PropertyType::optionalInteger ||
           type == PropertyType::optionalBytes;
}

// Numbers sit in columns that convert nothing (a NaN is a blob there); the others are typed.
std::string columnType(PropertyType type) {
    // ANY keeps a value as it was bound only because createTable makes the table STRICT; in an
    // ordinary table it would have numeric affinity.
    switch (type) {
        case PropertyType::date:
        case PropertyType::real:
        case PropertyType::optionalReal:
            return "ANY";
        case PropertyType::integer:
        case PropertyType::optionalInteger:
            return "INTEGER";
        case PropertyType::text:
            return "TEXT";
        case PropertyType::bytes:
        case PropertyType::optionalBytes:
        case PropertyType::realList:
            break;
    }
    return "BLOB";
}

std::string_view sqlOperator(Comparison comparison) {
    switch (comparison) {
        case Comparison::equal:
            return "=";
        case Comparison::notEqual:
            return "<>";
        case Comparison::less:
            return "<";
        case Comparison::lessOrEqual:
            return "<=";
        case Comparison::greater:
            return ">";
        case Comparison::greaterOrEqual:
            break;
    }
    return ">=";
}

// Gives 1 for a number and 0 for NULL or a blob, but never NULL itself, so it works both in
// conditions and as a sort key.
std::string isNumber(const std::string& column) {
    return fmt::format("typeof({}) IN ('integer', 'real')", column);
}

// One filter's condition; adds its parameter unless the comparison is decided without one.
std::string condition(const FetchRequest::Filter& filter, std::vector<FilterValue>& parameters) {
    const std::string column = quoted(filter.property.name);
    // A row whose number is absent passes <> too, since its typeof is 'null' and the number test
    // fails.
    const bool notEqual = filter.comparison == Comparison::notEqual;
    if (holdsNumbers(filter.property.type)) {
        const auto* number = std::get_if<double>(&filter.value);
        // Nothing equals NaN or is ordered against it, so <> takes every row and the other
        // comparisons none. No value is pushed, so the next filter gets the number this one would
        // have had.
        if (number != nullptr && std::isnan(*number)) return notEqual ? "1" : "0";
        parameters.push_back(filter.value);
        // A stored NaN (a blob) compares unequal to everything, as numbers do.
        if (notEqual)
            return fmt::format("(NOT {} OR {} <> ?{})", isNumber(column), column, parameters.size());
        // SQLite ranks blobs above all numbers, so without the test a stored NaN would pass > and
        // >=. A first filter weight >= 20 becomes (typeof("weight") IN ('integer', 'real') AND
        // "weight" >= ?1), with 20 in the list.
        return fmt::format("({} AND {} {} ?{})", isNumber(column), column, sqlOperator(filter.comparison),
                           parameters.size());
    }
    parameters.push_back(filter.value);
    return fmt::format("{} {} ?{}", column, sqlOperator(filter.comparison), parameters.size());
}

// Number columns sort by two keys, the number test and then the value. Stored 3, NULL, NaN and 1
// come forward as NULL, NaN, 1, 3 and in reverse as 3, 1, NaN, NULL.
std::string orderTerm(const FetchRequest::Sort& sort) {
    const std::string column = quoted(sort.property.name);
    const std::string_view direction = sort.order == SortOrder::forward ? "ASC" : "DESC";
    // Absent values and NaN come before every number.
    if (holdsNumbers(sort.property.type))
        return fmt::format("{} {}, {} {}", isNumber(column), direction, column, direction);
    return fmt::format("{} {}", column, direction);
}

// The terms of the order: its properties, then (for ties) the row identity.
std::vector<std::string> orderTerms(const std::vector<FetchRequest::Sort>& sortBy) {
    std::vector<std::string> terms;
    for (const auto& sort : sortBy) terms.push_back(orderTerm(sort));
    return terms;
}

// The row identity makes the order total, so pages cut by limit and offset neither overlap nor
// leave gaps while the table stays unchanged.
std::string orderTerms(const std::vector<FetchRequest::Sort>& sortBy, SortOrder tieOrder) {
    std::vector<std::string> terms = orderTerms(sortBy);
    // Records that sort equal keep the order they were saved in, or its reverse.
    terms.push_back(quoted(idColumn) + (tieOrder == SortOrder::reverse ? " DESC" : " ASC"));
    return fmt::format("{}", fmt::join(terms, ", "));
}

// Everything of the statement after the selected columns: table, filters, order, limit, offset.
std::string fromClause(const EntityDescription& entity, const FetchRequest& request,
                       std::vector<FilterValue>& parameters) {
    std::string sql = " FROM " + quoted(entity.name);
    std::vector<std::string> conditions;
    // Filters run first and take the lowest numbers. After two filters with a parameter each, a
    // limit of 10 is ?3 and an offset of 20 is ?4.
    for (const auto& filter : request.filters) conditions.push_back(condition(filter, parameters));
    if (request.rows) {
        // Row identities are numbers of our own: written out, so that a page costs no parameters.
        std::string list;
        // An empty list gives IN (), which SQLite accepts and no row matches; absent rows set no
        // condition at all. The list only restricts, and ORDER BY still decides the order.
        for (const std::int64_t row : *request.rows) list += (list.empty() ? "" : ",") + std::to_string(row);
        conditions.push_back(fmt::format("{} IN ({})", quoted(idColumn), list));
    }
    for (std::size_t i = 0; i < conditions.size(); ++i) sql += (i == 0 ? " WHERE " : " AND ") + conditions[i];

    sql += " ORDER BY " + orderTerms(request.sortBy, request.tieOrder);

    // SQLite's numbers are signed 64-bit. A larger std::size_t would turn negative in the cast,
    // and a negative limit means no limit, so both values are capped.
    constexpr auto largest = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());
    if (request.fetchLimit || request.fetchOffset > 0) {
        // A negative limit is none, which an offset needs.
        parameters.push_back(request.fetchLimit ? static_cast<std::int64_t>(std::min(*request.fetchLimit, largest))
                                                : std::int64_t{-1});
        sql += fmt::format(" LIMIT ?{}", parameters.size());
    }
    // SQLite's grammar allows OFFSET only after LIMIT, which the step above writes whenever there
    // is an offset.
    if (request.fetchOffset > 0) {
        parameters.push_back(static_cast<std::int64_t>(std::min(request.fetchOffset, largest)));
        sql += fmt::format(" OFFSET ?{}", parameters.size());
    }
    return sql;
}
}  // namespace

// An inner quote is doubled so that it stays part of the name: a"b becomes "a""b".
std::string quoted(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::vector<ColumnDefinition> columns(const EntityDescription& entity) {
    // Not marked NOT NULL, yet SQLite never stores NULL in an INTEGER PRIMARY KEY. The type must
    // be exactly INTEGER for that and for AUTOINCREMENT.
    std::vector<ColumnDefinition> out{{std::string(idColumn), "INTEGER", false, true}};
    for (const auto& property : entity.properties)
        out.push_back(
            {std::string(property.name), columnType(property.type), !isOptional(property.type), false});
    return out;
}

// Without IF NOT EXISTS the statement fails when the table is already there.
std::string createTable(const EntityDescription& entity) {
    std::string definitions;
    for (const auto& column : columns(entity)) {
        if (!definitions.empty()) definitions += ", ";
        // AUTOINCREMENT: a deleted record's identity is never handed to a later one, so whoever
        // still holds it cannot reach another record.
        definitions += fmt::format("{} {}{}{}", quoted(column.name), column.type,
                                   column.primaryKey ? " PRIMARY KEY AUTOINCREMENT" : "",
                                   column.notNull ? " NOT NULL" : "");
    }
    return fmt::format("CREATE TABLE {} ({}) STRICT", quoted(entity.name), definitions);
}

// SQLite checks only the name, so an index whose order changes under its old name stays as it was
// in an existing store.
std::string createIndex(const EntityDescription& entity, const IndexDescription& index) {
    // The terms are those of the fetch's ORDER BY, so that SQLite finds the index for it. A unique
    // index leaves out the row identity, which would make every row unique.
    const std::string terms = index.unique ? fmt::format("{}", fmt::join(orderTerms(index.sortBy), ", "))
                                           : orderTerms(index.sortBy, index.tieOrder);
    return fmt::format("CREATE {}INDEX IF NOT EXISTS {} ON {} ({})", index.unique ? "UNIQUE " : "",
                       quoted(index.name), quoted(entity.name), terms);
}

// The identity is left out, so SQLite assigns it. Properties a and b of T give INSERT INTO "T"
// ("a", "b") VALUES (?1, ?2).
std::string insert(const EntityDescription& entity) {
    std::string names, values;
    for (std::size_t i = 0; i < entity.properties.size(); ++i) {
        if (i > 0) {
            names += ", ";
            values += ", ";
        }
        names += quoted(entity.properties[i].name);
        values += fmt::format("?{}", i + 1);
    }
    return fmt::format("INSERT INTO {} ({}) VALUES ({})", quoted(entity.name), names, values);
}

// The row is numbered after the properties: with three of them it is ?4.
std::string update(const EntityDescription& entity) {
    std::string assignments;
    for (std::size_t i = 0; i < entity.properties.size(); ++i) {
        if (i > 0) assignments += ", ";
        assignments += fmt::format("{} = ?{}", quoted(entity.properties[i].name), i + 1);
    }
    return fmt::format("UPDATE {} SET {} WHERE {} = ?{}", quoted(entity.name), assignments, quoted(idColumn),
                       entity.properties.size() + 1);
}

std::string deleteRow(const EntityDescription& entity) {
    return fmt::format("DELETE FROM {} WHERE {} = ?1", quoted(entity.name), quoted(idColumn));
}

// The identity is selected although the caller passes it, so that the properties start at column 1
// as they do in select.
std::string selectRow(const EntityDescription& entity) {
    std::string names;
    for (const auto& property : entity.properties) names += ", " + quoted(property.name);
    return fmt::format("SELECT {}{} FROM {} WHERE {} = ?1", quoted(idColumn), names, quoted(entity.name),
                       quoted(idColumn));
}

Select select(const EntityDescription& entity, const FetchRequest& request) {
    Select out;
    std::string names;
    if (request.propertiesToFetch.empty()) {
        for (const auto& property : entity.properties) names += ", " + quoted(property.name);
    } else {
        for (std::string_view name : request.propertiesToFetch) names += ", " + quoted(name);
    }
    out.sql = "SELECT " + quoted(idColumn) + names + fromClause(entity, request, out.parameters);
    return out;
}

Select selectRows(const EntityDescription& entity, const FetchRequest& request) {
    Select out;
    out.sql = "SELECT " + quoted(idColumn) + fromClause(entity, request, out.parameters);
    return out;
}

// fromClause is not used because COUNT(*) yields a single row: a limit would act on that row
// instead of the counted ones, and an offset would skip it.
Select count(const EntityDescription& entity, const FetchRequest& request) {
    Select out;
    out.sql = fmt::format("SELECT COUNT(*) FROM {}", quoted(entity.name));
    for (std::size_t i = 0; i < request.filters.size(); ++i)
        out.sql += (i == 0 ? " WHERE " : " AND ") + condition(request.filters[i], out.parameters);
    return out;
}

}  // namespace ventaro::recordSql
