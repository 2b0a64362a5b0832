#pragma once

// Fixtures for the storage tests: a private folder for store files, and stores opened in it.

#include <filesystem>

#include "VentaroStorage/ModelContainer.h"

namespace ventaro::test {

// A new empty folder, removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The history schema in a store file, as the app (read-write) or the widget (read-only) opens it.
ModelContainer openStore(const std::filesystem::path& file, bool readOnly = false);

}  // namespace ventaro::test
