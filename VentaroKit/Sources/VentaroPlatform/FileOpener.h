#pragma once

// Hands a file to the user's default application for its kind. DesktopFileOpener asks the desktop;
// RecordingFileOpener records for tests.

#include <filesystem>

namespace ventaro {

class FileOpener {
public:
    virtual ~FileOpener() = default;
    // False when no application took the file. Never throws.
    virtual bool open(const std::filesystem::path& file) = 0;
};

}  // namespace ventaro
