#pragma once

// The store file looked at before SQLite opens it: SQLite would make its log files beside another
// program's database as soon as it read it, and a writable store that is empty would be taken
// over. Only a missing or empty file, or a history store, passes.

#include <filesystem>

namespace ventaro::storeFile {

// What stands under the file's name, looked at without following a link there.
enum class Content { notARegularFile, empty, historyStore };

// Throws DatabaseError "The file is not a history database." for any other regular file. What is
// not a regular file (none, a link, a folder, a FIFO) is left for the connection to open or refuse
// with its reason.
Content requireHistoryStoreOrEmpty(const std::filesystem::path& file);

}  // namespace ventaro::storeFile
