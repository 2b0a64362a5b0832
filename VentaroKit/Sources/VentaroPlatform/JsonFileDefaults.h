#pragma once

// A defaults suite kept in one JSON file. Every change rewrites the file at once (atomically), so
// a value set is a value kept. Each entry records its kind, so a number stays a number, a text a
// text and data data across restarts.

#include <cstddef>
#include <filesystem>

#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class JsonFileDefaults final : public Defaults {
public:
    // Settings are a few kilobytes; a larger file is damaged, not settings.
    static constexpr std::size_t largestFile = 1024 * 1024;

    // Reads the suite; a missing file is an empty suite, created at the first change, and so is
    // anything there that is not a regular file (another program may put a FIFO or a link to a
    // device in a shared folder). A file that cannot be read throws std::runtime_error, a damaged
    // or oversized one DecodingError; either way the file is left as it is.
    explicit JsonFileDefaults(std::filesystem::path file);

    std::optional<DefaultsValue> value(std::string_view key) const override;
    // Throws std::runtime_error when the file cannot be written, keeping the earlier value.
    void remove(std::string_view key) override;

private:
    void store(std::string_view key, DefaultsValue value) override;
    void write(const DefaultsValues& values) const;

    std::filesystem::path file_;
    DefaultsValues values_;
};

}  // namespace ventaro
