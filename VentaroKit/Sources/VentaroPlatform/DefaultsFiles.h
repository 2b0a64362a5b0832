#pragma once

// Where the two defaults suites are kept.

#include <filesystem>
#include <string_view>

namespace ventaro {

// The standard suite: the app's own settings, in its per-user configuration folder.
std::filesystem::path standardDefaultsFile();

// The app-group suite, shared with the extension, in the app-group container. Throws
// std::invalid_argument for an identifier that is not a folder name.
std::filesystem::path appGroupDefaultsFile(std::string_view groupIdentifier);

}  // namespace ventaro
