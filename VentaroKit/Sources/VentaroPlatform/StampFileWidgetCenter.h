#pragma once

// Widget reloads on a desktop: each request rewrites a stamp file in the app-group container
// (atomically, with a token of its own), and the widget program reloads when it sees the file
// change. A stamp that cannot be written is dropped.

#include <filesystem>
#include <string_view>

#include "VentaroPlatform/WidgetCenter.h"

namespace ventaro {

class StampFileWidgetCenter final : public WidgetCenter {
public:
    static constexpr std::string_view fileName = "widgets.stamp";

    explicit StampFileWidgetCenter(std::filesystem::path file) : file_(std::move(file)) {}

    void reloadAllTimelines() override;

private:
    std::filesystem::path file_;
};

}  // namespace ventaro
