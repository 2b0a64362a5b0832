#include "VentaroSessions/StagedRecordings.h"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "VentaroSessions/VoiceLibrary.h"

namespace ventaro {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view copySuffix = ".importing";
constexpr std::string_view asideSuffix = ".replaced";

// Hidden names of the pack's own, which neither a lookup nor a source folder's listing reads.
std::string hidden(const std::string& stem, std::string_view type, std::string_view suffix) {
    return fmt::format(".{}.{}{}", stem, type, suffix);
}

bool hasRecording(const fs::path& pack, const std::string& stem) {
    return std::ranges::any_of(VoiceLibrary::fileTypes, [&](std::string_view type) {
        std::error_code missing;
        return fs::exists(fs::symlink_status(pack / fmt::format("{}.{}", stem, type), missing));
    });
}

}  // namespace

StagedRecordings::StagedRecordings(fs::path pack) : pack_(std::move(pack)) {}

StagedRecordings::~StagedRecordings() { rollBack(); }

void StagedRecordings::add(const fs::path& source, const std::string& stem, const std::string& type) {
    Recording recording{.copy = pack_ / hidden(stem, type, copySuffix),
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
            const fs::path aside = pack_ / hidden(recording.stem, type, asideSuffix);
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

bool StagedRecordings::recover(const fs::path& pack) {
    std::vector<fs::path> copies;
    std::vector<fs::path> setAside;
    std::error_code error;
    for (fs::directory_iterator entry(pack, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (!name.starts_with('.') || entry->is_directory(typeError)) continue;
        if (name.ends_with(copySuffix)) copies.push_back(entry->path());
        if (name.ends_with(asideSuffix) && name.size() > 1 + asideSuffix.size())
            setAside.push_back(entry->path());
    }
    std::error_code ignored;
    for (const fs::path& copy : copies) fs::remove(copy, ignored);
    for (const fs::path& aside : setAside) {
        // ".stem.type.replaced" was "stem.type".
        const std::string name = aside.filename().string();
        const fs::path old = pack / name.substr(1, name.size() - 1 - asideSuffix.size());
        if (hasRecording(pack, old.stem().string()))
            fs::remove(aside, ignored);
        else
            fs::rename(aside, old, ignored);
    }
    return !copies.empty() || !setAside.empty();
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
