#pragma once

#include "VentaroPlatform/FileOpener.h"

namespace ventaro {

class DesktopFileOpener final : public FileOpener {
public:
    bool open(const std::filesystem::path& file) override;
};

}  // namespace ventaro
