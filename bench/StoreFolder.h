#pragma once

// A temporary folder for a benchmark's store files, removed with everything in it when it goes,
// and the history store opened on a file in it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/VentaroStorage.h"

class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ventaro-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~StoreFolder() { std::filesystem::remove_all(path_); }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::filesystem::path file(const std::string& name = "history.store") const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline ventaro::ModelContainer openStore(const std::filesystem::path& file, bool readOnly = false) {
    ventaro::ModelConfiguration configuration;
    configuration.allowsSave = !readOnly;
    configuration.url = file;
    return ventaro::ModelContainer(ventaro::VentaroStorage::schema(), configuration);
}
