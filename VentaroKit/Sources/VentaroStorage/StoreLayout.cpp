#include "VentaroStorage/StoreLayout.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/RecordSql.h"
#include "VentaroStorage/SqliteConnection.h"

namespace ventaro::storeLayout {

namespace {
constexpr std::string_view metadataTable = "StoreMetadata";
constexpr std::string_view versionKey = "schemaVersion";

bool hasTable(SqliteConnection& connection, std::string_view name) {
    SqliteStatement statement =
        connection.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    statement.bindText(1, name);
    return statement.step();
}

std::optional<std::string> storedVersion(SqliteConnection& connection) {
    if (!hasTable(connection, metadataTable)) return std::nullopt;
    SqliteStatement statement = connection.prepare(
        fmt::format("SELECT \"value\" FROM {} WHERE \"key\" = ?1", recordSql::quoted(metadataTable)));
    statement.bindText(1, versionKey);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void create(SqliteConnection& connection, const Schema& schema) {
    connection.execute(
        fmt::format("CREATE TABLE {} (\"key\" TEXT PRIMARY KEY, \"value\" TEXT NOT NULL) STRICT",
                    recordSql::quoted(metadataTable)));
    for (const auto& entity : schema.entities) connection.execute(recordSql::createTable(entity));
    SqliteStatement statement = connection.prepare(
        fmt::format("INSERT INTO {} (\"key\", \"value\") VALUES (?1, ?2)", recordSql::quoted(metadataTable)));
    statement.bindText(1, versionKey);
    statement.bindText(2, schema.version);
    statement.run();
}

bool isEmpty(SqliteConnection& connection) {
    SqliteStatement statement = connection.prepare("SELECT 1 FROM sqlite_master");
    return !statement.step();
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
    const auto version = storedVersion(connection);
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

void prepare(SqliteConnection& connection, const Schema& schema) {
    if (connection.mode() != SqliteConnection::Mode::readOnly) {
        // One write transaction, so that two processes opening a new store create it once.
        connection.inTransaction([&] {
            if (isEmpty(connection)) create(connection, schema);
        });
    }
    verify(connection, schema);
}

}  // namespace ventaro::storeLayout
