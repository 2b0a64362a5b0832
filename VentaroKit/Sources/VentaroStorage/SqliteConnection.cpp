#include "VentaroStorage/SqliteConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "VentaroStorage/DatabaseError.h"

namespace ventaro {

namespace {
// How long a write waits for another connection's write to finish before it fails.
constexpr int busyTimeoutMs = 5000;
}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path, Mode mode) : mode_(mode) {
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = path.string();
    switch (mode) {
        case Mode::readWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::readOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::inMemory:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY;
            name = ":memory:";
            break;
    }
    const int result = sqlite3_open_v2(name.c_str(), &database_, flags, nullptr);
    if (result != SQLITE_OK) {
        std::string message = database_ != nullptr ? sqlite3_errmsg(database_) : sqlite3_errstr(result);
        sqlite3_close(database_);
        database_ = nullptr;
        throw DatabaseError(fmt::format("{} ({})", message, name));
    }
    // SQLite quietly opens a file it may not write read-only; every save would then fail.
    if (mode == Mode::readWrite && sqlite3_db_readonly(database_, "main") == 1) {
        sqlite3_close(database_);
        database_ = nullptr;
        throw DatabaseError(fmt::format("the file cannot be written ({})", name));
    }
    sqlite3_extended_result_codes(database_, 1);
    sqlite3_busy_timeout(database_, busyTimeoutMs);
}

SqliteConnection::~SqliteConnection() {
    statements_.clear();  // statements must be finalised before the database closes
    sqlite3_close(database_);
}

void SqliteConnection::execute(std::string_view sql) {
    const std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(database_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errmsg(database_);
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

SqliteStatement SqliteConnection::prepare(std::string_view sql) {
    return SqliteStatement(database_, sql);
}

void SqliteConnection::inTransaction(const std::function<void()>& work) {
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // A failed COMMIT may already have ended the transaction; the first error is the one to report.
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

SqliteConnection::StatementLease SqliteConnection::cached(const std::string& sql) {
    auto& statement = statements_[sql];
    if (!statement) statement = std::make_unique<SqliteStatement>(database_, sql);
    return StatementLease(*statement);
}

std::int64_t SqliteConnection::lastInsertRowID() const {
    return sqlite3_last_insert_rowid(database_);
}

}  // namespace ventaro
