#include "VentaroStorage/SqliteConnection.h"

#include <atomic>
#include <cctype>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "VentaroStorage/DatabaseError.h"

namespace ventaro {

namespace {
// Each in-memory database has a name of its own, so that another connection can reach it.
std::string memoryName() {
    static std::atomic<std::uint64_t> next{0};
    return fmt::format("file:ventaro-memory-{}?mode=memory&cache=shared", next++);
}

// The store's folder is shared with other programs: a FIFO there would stall SQLite's reads for
// ever, a device would be read as a database and a link would lead to another program's file, so
// none is opened (SQLite refuses a folder itself).
void requireRegularFiles(const std::string& name) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::string file = name + suffix;
        struct stat status {};
        if (::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
            throw DatabaseError(fmt::format("{} is not a regular file", file));
    }
}

// A file name as a URI path: everything but unreserved characters and slashes percent-encoded.
std::string fileURI(const std::string& path, std::string_view query) {
    std::string out = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out + "?" + std::string(query);
}

// SQLITE_OPEN_NOFOLLOW refuses a link anywhere in the path, yet only the file must not be one: a
// home or data folder reached through a link is common (a linked /home, a folder on another
// disk). SQLite is given the folder's real path, which leaves its check with the file alone. It
// checks as it opens, and opens the file and its log files without following a link, so a link
// put in their place after the look here is refused as well; a folder made a link meanwhile makes
// the open fail, never followed.
std::string withRealFolder(const std::filesystem::path& path) {
    std::error_code error;
    const auto folder = std::filesystem::canonical(path.has_parent_path() ? path.parent_path() : ".", error);
    if (error) return path.string();  // no such folder: the open fails with SQLite's reason
    return (folder / path.filename()).string();
}

std::string openName(const std::filesystem::path& path, SqliteConnection::Mode mode) {
    using Mode = SqliteConnection::Mode;
    if (mode == Mode::inMemory) return memoryName();
    const std::string file = withRealFolder(path);
    if (mode == Mode::immutable) {
        requireRegularFiles(file);
        return fileURI(file, "immutable=1");
    }
    return file;
}

int openFlags(SqliteConnection::Mode mode) {
    using Mode = SqliteConnection::Mode;
    switch (mode) {
        case Mode::readWrite:
            return SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        case Mode::readOnly:
            return SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_READONLY;
        case Mode::immutable:
            return SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        case Mode::inMemory:
            break;
    }
    return SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_MEMORY | SQLITE_OPEN_SHAREDCACHE;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path, Mode mode, std::chrono::milliseconds lockWait)
    : SqliteConnection(openName(path, mode), openFlags(mode), mode, lockWait) {}

SqliteConnection::SqliteConnection(const std::string& name, int flags, Mode mode, std::chrono::milliseconds lockWait)
    : mode_(mode), name_(name), flags_(flags), lockWait_(lockWait) {
    if (mode == Mode::readWrite || mode == Mode::readOnly) requireRegularFiles(name);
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
    sqlite3_busy_timeout(database_, static_cast<int>(lockWait_.count()));
}

std::shared_ptr<SqliteConnection> SqliteConnection::another() const {
    return std::shared_ptr<SqliteConnection>(new SqliteConnection(name_, flags_, mode_, lockWait_));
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
