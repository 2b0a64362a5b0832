#include "VentaroSessions/StagedRecordings.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "VentaroPlatform/FileCopy.h"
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

// "hold.mp3" of ".hold.mp3.replaced", when the name is one of those hidden names.
std::optional<fs::path> unhidden(const std::string& name, std::string_view suffix) {
    if (!name.starts_with('.') || !name.ends_with(suffix) || name.size() <= 1 + suffix.size()) return std::nullopt;
    return fs::path(name.substr(1, name.size() - 1 - suffix.size()));
}

// What an import cut short left in a pack, by line.
struct Leftovers {
    std::vector<fs::path> copies;
    std::set<std::string> copiedStems;
    std::map<std::string, std::vector<fs::path>> setAside;  // by stem: the hidden names
};

Leftovers leftoversIn(const fs::path& pack) {
    Leftovers found;
    std::error_code error;
    for (fs::directory_iterator entry(pack, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (entry->is_directory(typeError)) continue;
        if (const auto copy = unhidden(name, copySuffix)) {
            found.copies.push_back(entry->path());
            found.copiedStems.insert(copy->stem().string());
        } else if (const auto old = unhidden(name, asideSuffix)) {
            found.setAside[old->stem().string()].push_back(entry->path());
        }
    }
    return found;
}

}  // namespace

StagedRecordings::StagedRecordings(fs::path pack) : pack_(std::move(pack)) {}

StagedRecordings::~StagedRecordings() { rollBack(); }

void StagedRecordings::add(const fs::path& source, const std::string& stem, const std::string& type,
                           const std::function<void(std::uint64_t)>& copied) {
    Recording recording{.copy = pack_ / hidden(stem, type, copySuffix),
                        .place = pack_ / fmt::format("{}.{}", stem, type),
                        .stem = stem};
    // A copy left by an import cut short gives way: the copy makes a new file, never writing
    // through whatever stands under its name.
    std::error_code ignored;
    fs::remove(recording.copy, ignored);
    staged_.push_back(recording);
    copyToNewFile(source, recording.copy, copied);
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
    const Leftovers left = leftoversIn(pack);
    std::error_code ignored;
    // Each line is judged as the import left it, before anything comes back: a recording put back
    // is an old one, not one that replaced the rest.
    for (const auto& [stem, setAside] : left.setAside) {
        const bool replaced = !left.copiedStems.contains(stem) && hasRecording(pack, stem);
        for (const fs::path& aside : setAside) {
            const fs::path old = pack / *unhidden(aside.filename().string(), asideSuffix);
            std::error_code missing;
            if (replaced)
                fs::remove(aside, ignored);
            else if (!fs::exists(fs::symlink_status(old, missing)))
                fs::rename(aside, old, ignored);
        }
    }
    for (const fs::path& copy : left.copies) fs::remove(copy, ignored);
    return !left.copies.empty() || !left.setAside.empty();
}

void StagedRecordings::rollBack() {
    std::error_code ignored;
    // Back under the copy's name first, so that an end cut short here reads as a line not replaced.
    for (const Recording& recording : staged_) {
        if (std::find(placed_.begin(), placed_.end(), recording.place) == placed_.end()) continue;
        fs::rename(recording.place, recording.copy, ignored);
        if (ignored) fs::remove(recording.place, ignored);
    }
    for (const auto& [old, aside] : setAside_ | std::views::reverse) fs::rename(aside, old, ignored);
    for (const Recording& recording : staged_) fs::remove(recording.copy, ignored);
    staged_.clear();
    placed_.clear();
    setAside_.clear();
}

}  // namespace ventaro
