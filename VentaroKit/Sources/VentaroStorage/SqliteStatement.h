#pragma once

// One prepared SQLite statement. Parameters are numbered from 1 and columns from 0, as in SQLite.
// Every outside value reaches SQL through these bindings, never through the statement text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ventaro {

class SqliteStatement {
public:
    enum class ColumnType { integer, real, text, blob, null };

    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bindNull(int index);
    void bindInt64(int index, std::int64_t value);
    void bindDouble(int index, double value);  // SQLite stores NaN as NULL: encode it first
    void bindText(int index, std::string_view value);
    // The bytes must stay alive until the statement is reset; an empty span stores an empty blob,
    // not NULL.
    void bindBlob(int index, std::span<const std::uint8_t> value);
    // The same for bytes that die before the statement runs: SQLite keeps a copy.
    void bindBlobCopy(int index, std::span<const std::uint8_t> value);

    // Runs to the next row; false when done. Errors throw DatabaseError.
    bool step();
    // Runs a statement that yields no rows.
    void run();
    // Makes the statement ready to run again, with its bindings cleared.
    void reset();

    ColumnType columnType(int column) const;
    std::int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    std::span<const std::uint8_t> columnBlob(int column) const;  // valid until the next step

private:
    void bindBlob(int index, std::span<const std::uint8_t> value, void (*lifetime)(void*));
    void check(int result) const;

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace ventaro
