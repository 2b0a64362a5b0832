#pragma once

// The store file looked at before SQLite opens it: SQLite would make its log files beside another
// program's database as soon as it read it, and a writable store that is empty would be taken
// over. Only a missing or empty file, or a history store, passes.

#include <filesystem>

namespace ventaro::storeFile {

// Throws DatabaseError "The file is not a history database." for any other regular file. What is
// not a regular file (a link, a folder, a FIFO) is left for the connection to refuse with its
// reason.
void requireHistoryStoreOrEmpty(const std::filesystem::path& file);

}  // namespace ventaro::storeFile
