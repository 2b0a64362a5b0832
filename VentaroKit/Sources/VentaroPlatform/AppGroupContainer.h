#pragma once

// The per-user data folder that the app shares with its extension, named by the app-group
// identifier. The history database and the app-group defaults live in it.

#include <filesystem>
#include <string_view>

namespace ventaro {

// Throws std::invalid_argument when the identifier is not a plain folder name, so that an
// identifier read from configuration cannot point elsewhere.
std::filesystem::path appGroupContainer(std::string_view identifier);

}  // namespace ventaro
