#pragma once

// How one container keeps its store: in memory or in a file, and whether saving is allowed.

#include <filesystem>
#include <optional>
#include <string>

namespace ventaro {

struct ModelConfiguration {
    bool isStoredInMemoryOnly = false;
    bool allowsSave = true;
    std::optional<std::string> groupContainer;  // the app group whose folder holds the file
    std::filesystem::path url;                  // the store file; unused in memory
};

}  // namespace ventaro
