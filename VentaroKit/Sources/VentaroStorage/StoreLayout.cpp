#include "VentaroStorage/StoreLayout.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/RecordSql.h"
#include "VentaroStorage/SharedExerciseIDs.h"
#include "VentaroStorage/SqliteConnection.h"

namespace ventaro::storeLayout {

namespace {
constexpr std::string_view metadataTable = "StoreMetadata";
constexpr std::string_view versionKey = "schemaVersion";

bool has(SqliteConnection& connection, std::string_view type, std::string_view name) {
    SqliteStatement statement = connection.prepare("SELECT 1 FROM sqlite_master WHERE type = ?1 AND name = ?2");
    statement.bindText(1, type);
    statement.bindText(2, name);
    return statement.step();
}

bool hasTable(SqliteConnection& connection, std::string_view name) { return has(connection, "table", name); }

std::int64_t pragmaValue(SqliteConnection& connection, std::string_view pragma) {
    SqliteStatement statement = connection.prepare(fmt::format("PRAGMA {}", pragma));
    return statement.step() ? statement.columnInt64(0) : 0;
}

void mark(SqliteConnection& connection) {
    connection.execute(fmt::format("PRAGMA application_id = {}", applicationID));
}

std::optional<std::string> storedVersion(SqliteConnection& connection) {
    if (!hasTable(connection, metadataTable)) return std::nullopt;
    SqliteStatement statement = connection.prepare(
        fmt::format("SELECT \"value\" FROM {} WHERE \"key\" = ?1", recordSql::quoted(metadataTable)));
    statement.bindText(1, versionKey);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void createIndexes(SqliteConnection& connection, const Schema& schema) {
    for (const auto& entity : schema.entities)
        for (const auto& index : entity.indexes) connection.execute(recordSql::createIndex(entity, index));
}

void create(SqliteConnection& connection, const Schema& schema) {
    mark(connection);
    connection.execute(
        fmt::format("CREATE TABLE {} (\"key\" TEXT PRIMARY KEY, \"value\" TEXT NOT NULL) STRICT",
                    recordSql::quoted(metadataTable)));
    for (const auto& entity : schema.entities) connection.execute(recordSql::createTable(entity));
    SqliteStatement statement = connection.prepare(
        fmt::format("INSERT INTO {} (\"key\", \"value\") VALUES (?1, ?2)", recordSql::quoted(metadataTable)));
    statement.bindText(1, versionKey);
    statement.bindText(2, schema.version);
    statement.run();
    createIndexes(connection, schema);
}

// What a store of an earlier version lacks: the mark and the indexes. Earlier versions let two
// exercises take one id, which the index of exercise ids refuses.
void upgrade(SqliteConnection& connection, const Schema& schema) {
    if (pragmaValue(connection, "application_id") != applicationID) mark(connection);
    if (!has(connection, "index", CustomExerciseRecord::exerciseIDIndex)) sharedExerciseIDs::renumber(connection);
    createIndexes(connection, schema);
}

// Nothing in it and no one's mark on it. The file was checked to be empty or missing before it was
// opened (StoreFile); this tells whether another process of the app has set it up since.
bool isEmpty(SqliteConnection& connection) {
    SqliteStatement statement = connection.prepare("SELECT 1 FROM sqlite_master");
    return !statement.step() && pragmaValue(connection, "application_id") == 0 &&
           pragmaValue(connection, "user_version") == 0;
}

std::vector<recordSql::ColumnDefinition> storedColumns(SqliteConnection& connection, std::string_view table) {
    SqliteStatement statement =
        connection.prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)");
    statement.bindText(1, table);
    std::vector<recordSql::ColumnDefinition> out;
    while (statement.step())
        out.push_back({statement.columnText(0), statement.columnText(1), statement.columnInt64(2) != 0,
                       statement.columnInt64(3) != 0});
    return out;
}

void verify(SqliteConnection& connection, const Schema& schema) {
    const auto version = isHistoryStore(connection) ? storedVersion(connection) : std::nullopt;
    if (!version) throw DatabaseError("The file is not a history database.");
    if (*version != schema.version)
        throw DatabaseError(
            fmt::format("The history database has schema version {}; this app reads version {}.", *version,
                        schema.version));
    for (const auto& entity : schema.entities)
        if (storedColumns(connection, entity.name) != recordSql::columns(entity))
            throw DatabaseError(fmt::format(
                "The history database's table of {} does not have the expected columns.", entity.name));
}
}  // namespace

bool isHistoryStore(SqliteConnection& connection) {
    const std::int64_t id = pragmaValue(connection, "application_id");
    // Earlier versions left the mark unset: their stores are known by the table of the version.
    return id == applicationID || (id == 0 && hasTable(connection, metadataTable));
}

void prepare(SqliteConnection& connection, const Schema& schema) {
    if (connection.mode() == SqliteConnection::Mode::readOnly) {
        verify(connection, schema);
        return;
    }
    // One write transaction, so that two processes opening a new store create it once, and an
    // upgrade is all done or not at all.
    connection.inTransaction([&] {
        if (isEmpty(connection)) {
            create(connection, schema);
            return;
        }
        verify(connection, schema);
        upgrade(connection, schema);
    });
}

}  // namespace ventaro::storeLayout
