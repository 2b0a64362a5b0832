#pragma once

// Where the history store file lives: in the per-user data folder named by the app group, or in
// the app's own data folder when no group is given. The data folders are those of the XDG base
// directories ($XDG_DATA_HOME, else ~/.local/share).

#include <filesystem>
#include <optional>
#include <string>

namespace ventaro::storeLocation {

// Throws DatabaseError when there is no home folder, or when the group identifier could name
// anything but one folder.
std::filesystem::path storeFile(const std::optional<std::string>& appGroup);

}  // namespace ventaro::storeLocation
