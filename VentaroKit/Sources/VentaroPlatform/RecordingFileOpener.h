#pragma once

#include <vector>

#include "VentaroPlatform/FileOpener.h"

namespace ventaro {

class RecordingFileOpener final : public FileOpener {
public:
    bool open(const std::filesystem::path& file) override {
        opened.push_back(file);
        return opens;
    }
    std::vector<std::filesystem::path> opened;
    bool opens = true;  // false: no application takes the file
};

}  // namespace ventaro
