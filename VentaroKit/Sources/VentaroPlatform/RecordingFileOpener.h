#pragma once

#include <vector>

#include "VentaroPlatform/FileOpener.h"

namespace ventaro {

class RecordingFileOpener final : public FileOpener {
public:
    void open(const std::filesystem::path& file, Done done) override {
        opened.push_back(file);
        done(opens);
    }
    std::vector<std::filesystem::path> opened;
    bool opens = true;  // false: no application takes the file
};

}  // namespace ventaro
