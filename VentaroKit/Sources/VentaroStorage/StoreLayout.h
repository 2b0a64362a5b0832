#pragma once

// The tables and indexes of a store, its schema version and the mark in its file's header that
// tells it from other programs' databases. A writable store that is still empty receives them; a
// store of an earlier version of this app (unmarked, without the indexes) gains what it lacks
// when opened writable; any other store must already hold exactly these tables and this version.

#include <cstdint>

#include "VentaroStorage/Schema.h"

namespace ventaro {

class SqliteConnection;

namespace storeLayout {

// The SQLite application id of a history store ("Pnmr").
inline constexpr std::int32_t applicationID = 0x506E6D72;

// Whether the database is a history store: marked as one, or an unmarked one of an earlier version.
bool isHistoryStore(SqliteConnection& connection);

// Throws DatabaseError when the store cannot hold this schema or is not a history store.
void prepare(SqliteConnection& connection, const Schema& schema);

}  // namespace storeLayout
}  // namespace ventaro
