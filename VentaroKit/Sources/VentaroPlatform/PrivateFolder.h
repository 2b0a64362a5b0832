#pragma once

// Folders that hold the user's health data outside the database, readable by the user alone.
// Never the shared temporary folder, where other users could see or claim a predictable name.

#include <filesystem>

namespace ventaro {

// Where files are written before they are handed to the user: in the user's own cache.
std::filesystem::path sharingFolder();

// Makes the folder (and its parents) when missing and leaves it to its owner alone (0700).
// Throws std::runtime_error, with the reason, when that fails or the path is a link or a file.
const std::filesystem::path& ensurePrivateFolder(const std::filesystem::path& folder);

}  // namespace ventaro
