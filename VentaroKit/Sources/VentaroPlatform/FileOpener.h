#pragma once

// Hands a file to the user's default application for its kind. DesktopFileOpener asks the desktop;
// RecordingFileOpener records for tests.

#include <filesystem>
#include <functional>

namespace ventaro {

class FileOpener {
public:
    // Whether an application took the file.
    using Done = std::function<void(bool opened)>;

    virtual ~FileOpener() = default;
    // Calls done once, on the main thread, possibly before returning. Never throws.
    virtual void open(const std::filesystem::path& file, Done done) = 0;
};

}  // namespace ventaro
