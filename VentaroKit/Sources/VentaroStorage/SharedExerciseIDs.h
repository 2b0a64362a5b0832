#pragma once

// Earlier versions of the app could store two exercises of the user's own under one id (an import
// and a builder save at the same time). Before the store refuses that, every exercise that shares
// its id with one saved earlier gets an id of its own, as an import gives one: above every id in
// use, with its JSON's id and key changed to match. The sessions of the shared id stay with the
// exercise saved first, which they can no longer be told apart from.

namespace ventaro {

class SqliteConnection;

namespace sharedExerciseIDs {

// Runs inside the caller's write transaction. Throws DatabaseError when the store cannot be read
// or written, or no id is free.
void renumber(SqliteConnection& connection);

}  // namespace sharedExerciseIDs
}  // namespace ventaro
