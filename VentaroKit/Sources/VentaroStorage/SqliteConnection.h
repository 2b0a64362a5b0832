#pragma once

// One open SQLite database: a file (read-write, created when missing, or read-only) or an
// in-memory database of this process. A file is never opened through a link, the log files beside
// it included; the folders above it may be links. Statements that run again and again are prepared
// once and kept. A connection is used by one thread at a time; another() opens one more for
// another thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "VentaroStorage/ModelConfiguration.h"
#include "VentaroStorage/SqliteStatement.h"

struct sqlite3;

namespace ventaro {

class SqliteConnection {
public:
    // `immutable` reads a file as if no one changed it: no locks and no log files are made beside
    // it, so that a file that may be another program's is looked at without a trace.
    enum class Mode { readWrite, readOnly, immutable, inMemory };

    // A statement waits up to lockWait for another connection's lock before it fails. Throws
    // DatabaseError with SQLite's description when the database cannot be opened, or cannot be
    // written in read-write mode.
    SqliteConnection(const std::filesystem::path& path, Mode mode, std::chrono::milliseconds lockWait = defaultLockWait);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    Mode mode() const { return mode_; }

    // One more connection to the same database (an in-memory one included), for another thread.
    // Throws DatabaseError like the constructor.
    std::shared_ptr<SqliteConnection> another() const;

    // Runs statements without parameters (schema set-up, transaction control).
    void execute(std::string_view sql);
    SqliteStatement prepare(std::string_view sql);
    // Runs `work` in one write transaction: committed when it returns, rolled back when it or the
    // commit throws, and the error passed on.
    void inTransaction(const std::function<void()>& work);
    // A kept statement in use; reset when the use ends, so it holds no bindings or read lock.
    class StatementLease {
    public:
        explicit StatementLease(SqliteStatement& statement) : statement_(statement) {}
        ~StatementLease() { statement_.reset(); }
        StatementLease(const StatementLease&) = delete;
        StatementLease& operator=(const StatementLease&) = delete;
        SqliteStatement* operator->() const { return &statement_; }
        SqliteStatement& operator*() const { return statement_; }

    private:
        SqliteStatement& statement_;
    };

    // The kept statement for this text, prepared on first use.
    StatementLease cached(const std::string& sql);
    std::int64_t lastInsertRowID() const;

private:
    SqliteConnection(const std::string& name, int flags, Mode mode, std::chrono::milliseconds lockWait);

    sqlite3* database_ = nullptr;
    Mode mode_;
    std::string name_;  // what sqlite3_open_v2 was given
    int flags_ = 0;
    std::chrono::milliseconds lockWait_;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace ventaro
