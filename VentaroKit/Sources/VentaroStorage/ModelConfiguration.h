#pragma once

// How one container keeps its store: in memory or in a file, and whether saving is allowed.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace ventaro {

// How long a read or write waits for another process's lock before it fails, unless told otherwise.
inline constexpr std::chrono::milliseconds defaultLockWait{5000};

struct ModelConfiguration {
    bool isStoredInMemoryOnly = false;
    bool allowsSave = true;
    std::optional<std::string> groupContainer;  // the app group whose folder holds the file
    std::filesystem::path url;                  // the store file; unused in memory
    std::chrono::milliseconds lockWait = defaultLockWait;
};

}  // namespace ventaro
