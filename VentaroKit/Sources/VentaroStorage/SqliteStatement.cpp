/*
 * Wraps one compiled SQLite statement from preparation to finalisation and turns SQLite's result
 * codes into exceptions. A caller binds parameters, calls step() until it returns false, or run()
 * when no row is of interest, and reads columns only while a row is current. Before the statement
 * can be bound and run again it needs reset(). Error texts come from the connection, which holds
 * only its latest error, so they are read straight after the failing call.
 */
#include "VentaroStorage/SqliteStatement.h"

#include <limits>

#include <sqlite3.h>

#include "VentaroStorage/DatabaseError.h"

namespace ventaro {

namespace {
// SQLite takes lengths as int; larger values would be truncated.
int checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw DatabaseError("A value is too large for the history database.");
    return static_cast<int>(size);
}
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : database_(database) {
    // The length is passed, so the text needs no terminating zero. SQLite compiles only the first
    // statement in it, and the null last argument drops word of any rest.
    check(sqlite3_prepare_v2(database_, sql.data(), checkedLength(sql.size()), &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(database_));
}

void SqliteStatement::bindNull(int index) {
    check(sqlite3_bind_null(statement_, index));
}

void SqliteStatement::bindInt64(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
}

void SqliteStatement::bindDouble(int index, double value) {
    check(sqlite3_bind_double(statement_, index, value));
}

void SqliteStatement::bindText(int index, std::string_view value) {
    // SQLITE_STATIC makes SQLite keep the pointer, not the text: the caller's characters must
    // outlive every step until the reset or a new binding.
    check(sqlite3_bind_text(statement_, index, value.data(), checkedLength(value.size()), SQLITE_STATIC));
}

void SqliteStatement::bindBlob(int index, std::span<const std::uint8_t> value) {
    bindBlob(index, value, SQLITE_STATIC);
}

void SqliteStatement::bindBlobCopy(int index, std::span<const std::uint8_t> value) {
    bindBlob(index, value, SQLITE_TRANSIENT);
}

void SqliteStatement::bindBlob(int index, std::span<const std::uint8_t> value, void (*lifetime)(void*)) {
    // A null pointer would bind NULL, so an empty blob needs its own call.
    if (value.empty()) {
        check(sqlite3_bind_zeroblob(statement_, index, 0));
        return;
    }
    check(sqlite3_bind_blob(statement_, index, value.data(), checkedLength(value.size()), lifetime));
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Only a UNIQUE constraint gets the error of its own; a clash on a primary key has another
    // extended code and ends as a plain DatabaseError.
    if (sqlite3_extended_errcode(database_) == SQLITE_CONSTRAINT_UNIQUE) throw ValueInUseError();
    throw DatabaseError(sqlite3_errmsg(database_));
}

void SqliteStatement::run() {
    while (step()) {
    }
}

void SqliteStatement::reset() {
    // The result repeats the last step's error, which step() has already thrown. A reset alone
    // keeps the bindings, hence the second call.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteStatement::ColumnType SqliteStatement::columnType(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return ColumnType::integer;
        case SQLITE_FLOAT:
            return ColumnType::real;
        case SQLITE_TEXT:
            return ColumnType::text;
        case SQLITE_BLOB:
            return ColumnType::blob;
        default:
            return ColumnType::null;
    }
}

std::int64_t SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::columnText(int column) const {
    // Fetching the text may convert the value to UTF-8, so the size is asked for afterwards. Using
    // that size keeps zero bytes inside the text.
    const auto* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::span<const std::uint8_t> SqliteStatement::columnBlob(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    // SQLite returns a null pointer for an empty blob as well as for NULL; only columnType(),
    // asked before any converting read, tells them apart.
    if (data == nullptr || size <= 0) return {};
    return {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)};
}

}  // namespace ventaro
