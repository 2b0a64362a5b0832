/*
 * Maps one record type to its table, with SQL from recordSql and values passing through
 * storedColumn. Reading and writing rest on the order of Record::schemaMetadata(), which entity()
 * copies into the description: column 0 is the row identity, and with all properties fetched
 * column n is the nth property. Fetches prepare a statement for the request, bind its collected
 * parameters and read until step() returns false. load, insert, update and remove go through
 * cached statements whose text is fixed for the type. operations() hands the writing functions to
 * code that does not know the record type.
 */
#pragma once

// The table of one record type: writes a record's values as a row and reads rows back as values,
// property by property through the record type's own list of stored properties.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/EntityOperations.h"
#include "VentaroStorage/RecordSql.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StoredColumn.h"

namespace ventaro {

// Holds no state per object: the members are static, and each function-local static exists once
// per Record type.
template <class Record>
class RecordTable {
public:
    using Values = typename Record::Values;
    using Property = StoredProperty<Values>;

    static const EntityDescription& entity() {
        // Built on first use and kept until the program ends, so the returned reference stays
        // valid.
        static const EntityDescription description = [] {
            EntityDescription out{Record::entityName, {}, Record::indexes()};
            for (const Property& property : Record::schemaMetadata())
                out.properties.push_back(property.description());
            return out;
        }();
        return description;
    }

    static const EntityOperations& operations() {
        // Plain function pointers that take a ModelBase, so the caller must pick the table that
        // belongs to the model's real type.
        static const EntityOperations table{Record::entityName, &insert, &update, &remove};
        return table;
    }

    // The rows that the request selects, each with its row identity.
    static std::vector<std::pair<std::int64_t, Values>> select(SqliteConnection& connection,
                                                               const FetchRequest& request) {
        const recordSql::Select query = recordSql::select(entity(), request);
        SqliteStatement statement = connection.prepare(query.sql);
        bindParameters(statement, query);
        // Has to list the properties in the order of the selected columns, since readValues goes
        // by position alone.
        const auto fetched = fetchedProperties(request);
        std::vector<std::pair<std::int64_t, Values>> rows;
        while (statement.step()) rows.emplace_back(statement.columnInt64(0), readValues(statement, fetched));
        return rows;
    }

    // The row identities of the rows that the request selects, in its order.
    static std::vector<std::int64_t> selectRows(SqliteConnection& connection, const FetchRequest& request) {
        const recordSql::Select query = recordSql::selectRows(entity(), request);
        SqliteStatement statement = connection.prepare(query.sql);
        bindParameters(statement, query);
        std::vector<std::int64_t> rows;
        while (statement.step()) rows.push_back(statement.columnInt64(0));
        return rows;
    }

    // Only the given properties of the rows that the request selects, each with its row identity,
    // one tuple a row.
    template <class... T>
    static std::vector<std::pair<std::int64_t, std::tuple<T...>>> selectColumns(SqliteConnection& connection,
                                                                                FetchRequest request,
                                                                                T Values::*... members) {
        // Replaces whatever properties the request named, in the order of the member arguments.
        // request is a copy, so the caller's own is not changed.
        request.propertiesToFetch = {storedProperty(Record::schemaMetadata(), members).name...};
        const recordSql::Select query = recordSql::select(entity(), request);
        SqliteStatement statement = connection.prepare(query.sql);
        bindParameters(statement, query);
        std::vector<std::pair<std::int64_t, std::tuple<T...>>> rows;
        while (statement.step()) {
            std::tuple<T...> row;
            std::apply(
                [&](auto&... value) {
                    // The comma fold runs left to right and column moves on after each read: the
                    // first member reads column 1 and takes name 0 for its error text, the second
                    // column 2 and name 1.
                    int column = 1;
                    ((readColumn(statement, column, value, request.propertiesToFetch[column - 1]), ++column), ...);
                },
                row);
            rows.emplace_back(statement.columnInt64(0), std::move(row));
        }
        return rows;
    }

    // How many rows the request's filters select.
    static std::int64_t count(SqliteConnection& connection, const FetchRequest& request) {
        const recordSql::Select query = recordSql::count(entity(), request);
        SqliteStatement statement = connection.prepare(query.sql);
        bindParameters(statement, query);
        // COUNT(*) gives a row even for an empty table, so the 0 only covers a statement that
        // yields none.
        return statement.step() ? statement.columnInt64(0) : 0;
    }

    // All values of one row; throws when the row is gone.
    static Values load(SqliteConnection& connection, std::int64_t rowID) {
        // The text depends on the record type alone, so it is built once and the same string goes
        // to cached on each call.
        static const std::string sql = recordSql::selectRow(entity());
        const auto statement = connection.cached(sql);
        statement->bindInt64(1, rowID);
        if (!statement->step()) throw DatabaseError("The record is no longer in the history database.");
        return readValues(*statement, allProperties());
    }

private:
    // SQLite numbers parameters from 1, so the first entry of the list binds ?1. visit passes the
    // held type on, which selects the matching bind.
    static void bindParameters(SqliteStatement& statement, const recordSql::Select& query) {
        int index = 1;
        for (const FilterValue& parameter : query.parameters) {
            std::visit([&](const auto& value) { storedColumn::bind(statement, index, value); }, parameter);
            ++index;
        }
    }

    static std::vector<const Property*> allProperties() {
        std::vector<const Property*> out;
        for (const Property& property : Record::schemaMetadata()) out.push_back(&property);
        return out;
    }

    // The outer loop follows the request's names and not the schema, as the SQL does: names b, a
    // give b, a even where the schema has a first. The pointers lead into
    // Record::schemaMetadata(), which must outlive the list.
    static std::vector<const Property*> fetchedProperties(const FetchRequest& request) {
        if (request.propertiesToFetch.empty()) return allProperties();
        std::vector<const Property*> out;
        for (std::string_view name : request.propertiesToFetch)
            for (const Property& property : Record::schemaMetadata())
                if (property.name == name) out.push_back(&property);
        return out;
    }

    // Reads the listed properties from the columns after the row identity.
    static Values readValues(const SqliteStatement& statement,
                             const std::vector<const Property*>& properties) {
        // Properties that were not fetched keep this value-initialised state, and the result does
        // not tell them from stored values.
        Values values{};
        int column = 1;
        for (const Property* property : properties) {
            // member is a pointer to a field of Values; its type decides which readColumn is
            // instantiated.
            std::visit([&](auto member) { readColumn(statement, column, values.*member, property->name); },
                       property->member);
            ++column;
        }
        return values;
    }

    // Throws at the first value that cannot be read, so the whole fetch fails and no partly filled
    // row reaches the caller.
    template <class T>
    static void readColumn(const SqliteStatement& statement, int column, T& value, std::string_view name) {
        if (!storedColumn::read(statement, column, value))
            throw DatabaseError(fmt::format("The history database holds an unreadable {} of a {}.", name,
                                            Record::entityName));
    }

    // Binds ?1 to ?N in schema order, the numbering that recordSql::insert and recordSql::update
    // write.
    static void bindValues(SqliteStatement& statement, const Values& values) {
        int index = 1;
        for (const Property& property : Record::schemaMetadata()) {
            std::visit([&](auto member) { storedColumn::bind(statement, index, values.*member); },
                       property.member);
            ++index;
        }
    }

    static std::int64_t insert(SqliteConnection& connection, const ModelBase& model) {
        static const std::string sql = recordSql::insert(entity());
        const auto statement = connection.cached(sql);
        // The cast is unchecked, so model must really be a Record.
        bindValues(*statement, static_cast<const Record&>(model).backingData());
        statement->run();
        // Read straight after the insert, because a later one on the same connection would replace
        // it.
        return connection.lastInsertRowID();
    }

    static void update(SqliteConnection& connection, const ModelBase& model, std::int64_t rowID) {
        static const std::string sql = recordSql::update(entity());
        const auto statement = connection.cached(sql);
        bindValues(*statement, static_cast<const Record&>(model).backingData());
        // The row follows the N properties that bindValues has bound: with three properties it is
        // ?4.
        statement->bindInt64(static_cast<int>(Record::schemaMetadata().size()) + 1, rowID);
        statement->run();
    }

    static void remove(SqliteConnection& connection, std::int64_t rowID) {
        static const std::string sql = recordSql::deleteRow(entity());
        const auto statement = connection.cached(sql);
        statement->bindInt64(1, rowID);
        statement->run();
    }
};

}  // namespace ventaro
