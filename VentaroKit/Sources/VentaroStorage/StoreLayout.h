#pragma once

// The tables of a store and its schema version. A writable store that is still empty receives
// them; any other store must already hold exactly these tables and this version, since there is
// no migration.

#include "VentaroStorage/Schema.h"

namespace ventaro {

class SqliteConnection;

namespace storeLayout {

// Throws DatabaseError when the store cannot hold this schema.
void prepare(SqliteConnection& connection, const Schema& schema);

}  // namespace storeLayout
}  // namespace ventaro
