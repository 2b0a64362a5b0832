#pragma once

// Where the history store file lives: in the app group's container, or in the app's own data
// folder beside it when no group is given.

#include <filesystem>
#include <optional>
#include <string>

namespace ventaro::storeLocation {

// Throws DatabaseError when the group identifier could name anything but one folder.
std::filesystem::path storeFile(const std::optional<std::string>& appGroup);

}  // namespace ventaro::storeLocation
