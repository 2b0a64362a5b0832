#pragma once

// The statement texts for one record type's table. Table and column names come only from the
// record types' own descriptions; every value is a numbered parameter.

#include <string>
#include <string_view>
#include <vector>

#include "VentaroStorage/FetchDescriptor.h"
#include "VentaroStorage/Schema.h"

namespace ventaro::recordSql {

// The row identity column that every table has before its properties.
inline constexpr std::string_view idColumn = "id";

std::string quoted(std::string_view name);

// Column definitions in table order, the row identity first, as the table is created.
struct ColumnDefinition {
    std::string name;
    std::string type;
    bool notNull;
    bool primaryKey;
    friend bool operator==(const ColumnDefinition&, const ColumnDefinition&) = default;
};
std::vector<ColumnDefinition> columns(const EntityDescription& entity);

std::string createTable(const EntityDescription& entity);
// Creates the index unless the store has one of its name.
std::string createIndex(const EntityDescription& entity, const IndexDescription& index);
std::string insert(const EntityDescription& entity);     // parameters: the properties in order
std::string update(const EntityDescription& entity);     // the properties, then the row
std::string deleteRow(const EntityDescription& entity);  // the row
std::string selectRow(const EntityDescription& entity);  // the row; all properties

// Selects the row identity and then the fetched properties (all in schema order, or those
// named by the request in its order).
struct Select {
    std::string sql;
    std::vector<FilterValue> parameters;
};
Select select(const EntityDescription& entity, const FetchRequest& request);
// The row identities alone of the rows that select gives, in its order.
Select selectRows(const EntityDescription& entity, const FetchRequest& request);
// How many rows the request's filters select; its order, limit and offset take no part.
Select count(const EntityDescription& entity, const FetchRequest& request);

}  // namespace ventaro::recordSql
