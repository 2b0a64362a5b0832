#pragma once

// How each property type sits in a column, so that every value comes back exactly as written.
// Numbers are SQLite reals in columns that convert nothing, which keeps −0 and the infinities;
// SQLite would turn a NaN into NULL, so a NaN is kept as its eight bytes. Lists of numbers are
// blobs of little-endian doubles. A `read` gives false when the column holds something else.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VentaroCore/Date.h"
#include "VentaroStorage/SqliteStatement.h"
#include "VentaroStorage/StoredProperty.h"

namespace ventaro::storedColumn {

void bind(SqliteStatement& statement, int index, Date value);
void bind(SqliteStatement& statement, int index, double value);
void bind(SqliteStatement& statement, int index, std::int64_t value);
void bind(SqliteStatement& statement, int index, const std::string& value);
void bind(SqliteStatement& statement, int index, const Bytes& value);
void bind(SqliteStatement& statement, int index, const std::vector<double>& value);

bool read(const SqliteStatement& statement, int column, Date& value);
bool read(const SqliteStatement& statement, int column, double& value);
bool read(const SqliteStatement& statement, int column, std::int64_t& value);
bool read(const SqliteStatement& statement, int column, std::string& value);
bool read(const SqliteStatement& statement, int column, Bytes& value);
bool read(const SqliteStatement& statement, int column, std::vector<double>& value);

// An absent value is NULL.
template <class T>
void bind(SqliteStatement& statement, int index, const std::optional<T>& value) {
    if (value)
        bind(statement, index, *value);
    else
        statement.bindNull(index);
}

template <class T>
bool read(const SqliteStatement& statement, int column, std::optional<T>& value) {
    if (statement.columnType(column) == SqliteStatement::ColumnType::null) {
        value.reset();
        return true;
    }
    return read(statement, column, value.emplace());
}

}  // namespace ventaro::storedColumn
