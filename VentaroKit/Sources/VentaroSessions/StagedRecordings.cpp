#include "VentaroSessions/StagedRecordings.h"

#include <ranges>
#include <system_error>

#include <fmt/format.h>

#include "VentaroSessions/VoiceLibrary.h"

namespace ventaro {

namespace fs = std::filesystem;

StagedRecordings::StagedRecordings(fs::path pack) : pack_(std::move(pack)) {}

StagedRecordings::~StagedRecordings() { rollBack(); }

void StagedRecordings::add(const fs::path& source, const std::string& stem, const std::string& type) {
    Recording recording{.copy = pack_ / fmt::format(".{}.{}.importing", stem, type),
                        .place = pack_ / fmt::format("{}.{}", stem, type),
                        .stem = stem};
    // A copy left by an import cut short gives way: the copy makes a new file, never writing
    // through whatever stands under its name.
    std::error_code ignored;
    fs::remove(recording.copy, ignored);
    staged_.push_back(recording);  // before the copy, so that a part of it is removed too
    fs::copy_file(source, recording.copy);
}

void StagedRecordings::commit() {
    for (const Recording& recording : staged_) {
        for (const std::string_view type : VoiceLibrary::fileTypes) {
            const fs::path old = pack_ / fmt::format("{}.{}", recording.stem, type);
            std::error_code missing;
            if (!fs::exists(fs::symlink_status(old, missing))) continue;
            const fs::path aside = pack_ / fmt::format(".{}.{}.replaced", recording.stem, type);
            fs::rename(old, aside);
            setAside_.emplace_back(old, aside);
        }
        fs::rename(recording.copy, recording.place);
        placed_.push_back(recording.place);
    }
    std::error_code ignored;
    for (const auto& [old, aside] : setAside_) fs::remove(aside, ignored);
    staged_.clear();
    placed_.clear();
    setAside_.clear();
}

void StagedRecordings::rollBack() {
    std::error_code ignored;
    for (const fs::path& place : placed_ | std::views::reverse) fs::remove(place, ignored);
    for (const auto& [old, aside] : setAside_ | std::views::reverse) fs::rename(aside, old, ignored);
    for (const Recording& recording : staged_) fs::remove(recording.copy, ignored);
    staged_.clear();
    placed_.clear();
    setAside_.clear();
}

}  // namespace ventaro
