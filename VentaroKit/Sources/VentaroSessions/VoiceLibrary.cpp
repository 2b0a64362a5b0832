#include "VentaroSessions/VoiceLibrary.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <QCoreApplication>
#include <QStandardPaths>

#include "VentaroCore/VoiceScript.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view folderName = "RecordedVoice";
constexpr std::string_view bundledFolderName = "recordings";

std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}

// The extension without its dot, lower-cased, when it names a recording type.
std::optional<std::string> recordingType(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension.size() < 2) return std::nullopt;
    std::string type = lowerCased(extension.substr(1));
    if (std::find(VoiceLibrary::fileTypes.begin(), VoiceLibrary::fileTypes.end(), type) ==
        VoiceLibrary::fileTypes.end())
        return std::nullopt;
    return type;
}

bool holdsRecordings(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (recordingType(entry->path())) return true;
    }
    return false;
}

// Refuses a name that would lead out of the pack folder (or name the folder itself) before
// anything on disk is touched.
void checkVoiceName(std::string_view voice, const fs::path& directory) {
    if (isPlainFileName(voice)) return;
    throw fs::filesystem_error(fmt::format("\"{}\" is not a voice pack name", voice), directory,
                               std::make_error_code(std::errc::invalid_argument));
}

// The last component of a folder path, ignoring trailing separators, as "b" for "/a/b/".
std::string folderNameOf(const fs::path& folder) {
    const fs::path name = folder.filename();
    return (name.empty() ? folder.parent_path().filename() : name).string();
}

// A recording copied into the pack under a name no lookup reads, waiting for its place.
struct StagedRecording {
    fs::path copy;
    std::string stem;
    std::string type;
};

// Removes what a failed import copied, and the pack folder when the import made it.
void discard(const std::vector<StagedRecording>& staged, const fs::path& pack, bool newPack) {
    std::error_code ignored;
    for (const StagedRecording& recording : staged) fs::remove(recording.copy, ignored);
    // The copy that failed may have left a part of itself.
    std::error_code listing;
    for (fs::directory_iterator entry(pack, listing), end; !listing && entry != end; entry.increment(listing))
        if (entry->path().extension() == ".importing") fs::remove(entry->path(), ignored);
    if (newPack) fs::remove(pack, ignored);  // only when empty
}

}  // namespace

VoiceLibrary::VoiceLibrary(fs::path applicationData, std::optional<fs::path> bundledRecordings)
    : applicationData_(std::move(applicationData)), bundledRecordings_(std::move(bundledRecordings)) {}

VoiceLibrary VoiceLibrary::standard() {
    const fs::path data = filesystemPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const fs::path bundled = filesystemPath(QCoreApplication::applicationDirPath()) / bundledFolderName;
    std::error_code error;
    std::optional<fs::path> recordings;
    if (fs::is_directory(bundled, error)) recordings = bundled;
    return VoiceLibrary(data, std::move(recordings));
}

fs::path VoiceLibrary::directory() const { return applicationData_ / folderName; }

std::vector<fs::path> VoiceLibrary::directories() const {
    std::vector<fs::path> locations{directory()};
    if (bundledRecordings_) locations.push_back(*bundledRecordings_);
    return locations;
}

std::vector<std::string> VoiceLibrary::voices() const {
    std::set<std::string> names;  // std::string orders by byte, which is code-point order in UTF-8
    for (const fs::path& location : directories()) {
        std::error_code error;
        for (fs::directory_iterator entry(location, error), end; !error && entry != end; entry.increment(error)) {
            std::error_code typeError;
            if (!entry->is_directory(typeError) || typeError) continue;
            if (holdsRecordings(entry->path())) names.insert(entry->path().filename().string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> VoiceLibrary::resolvedVoice(const AudioSettings& settings) const {
    const std::optional<std::string>& voicePack = settings.voicePack;
    if (voicePack == AudioSettings::systemVoice) return std::nullopt;
    const std::vector<std::string> installed = voices();
    if (voicePack && std::find(installed.begin(), installed.end(), *voicePack) != installed.end())
        return voicePack;
    if (installed.empty()) return std::nullopt;
    return installed.front();
}

std::optional<fs::path> VoiceLibrary::recording(std::string_view text, std::string_view voice) const {
    const std::string stem = VoiceScript::fileStem(text);
    for (const fs::path& location : directories()) {
        for (const std::string_view type : fileTypes) {
            const fs::path file = location / voice / fmt::format("{}.{}", stem, type);
            std::error_code error;
            if (fs::exists(file, error)) return file;
        }
    }
    return std::nullopt;
}

int VoiceLibrary::recordedLineCount(std::string_view voice) const {
    const std::vector<std::string> lines = VoiceScript::lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return recording(line, voice).has_value();
    }));
}

VoiceLibrary::ImportResult VoiceLibrary::importVoice(const fs::path& source, std::optional<std::string> name) {
    ImportResult result{.voice = name ? std::move(*name) : folderNameOf(source)};
    checkVoiceName(result.voice, directory());
    const fs::path target = directory() / result.voice;
    // Copying a pack onto itself would first delete the recordings it is about to copy.
    std::error_code notThere;
    if (fs::equivalent(source, target, notThere))
        throw fs::filesystem_error(fmt::format("\"{}\" is already that voice pack", result.voice), source, target,
                                   std::make_error_code(std::errc::file_exists));
    std::error_code packError;
    const bool newPack = !fs::exists(target, packError);
    fs::create_directories(target);

    std::unordered_set<std::string> knownStems;
    for (const std::string& line : VoiceScript::lines()) knownStems.insert(VoiceScript::fileStem(line));

    // Every new recording is copied beside the pack's own first; the old ones give way only once
    // all copies are complete, so a failed copy (a full disk, an unreadable file) leaves the pack
    // as it was.
    std::vector<StagedRecording> staged;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
            const std::optional<std::string> type = recordingType(entry.path());
            if (!type) continue;
            const std::string stem = VoiceScript::fileStem(entry.path().stem().string());
            if (!knownStems.contains(stem)) {
                result.unmatched.push_back(entry.path().filename().string());
                continue;
            }
            StagedRecording recording{.copy = target / fmt::format(".{}.{}.importing", stem, *type),
                                      .stem = stem,
                                      .type = *type};
            fs::copy_file(entry.path(), recording.copy, fs::copy_options::overwrite_existing);
            staged.push_back(std::move(recording));
        }
    } catch (const fs::filesystem_error&) {
        discard(staged, target, newPack);
        throw;
    }
    for (const StagedRecording& recording : staged) {
        fs::rename(recording.copy, target / fmt::format("{}.{}", recording.stem, recording.type));
        for (const std::string_view other : fileTypes) {
            if (other == recording.type) continue;
            std::error_code ignored;
            fs::remove(target / fmt::format("{}.{}", recording.stem, other), ignored);
        }
        ++result.copied;
    }
    std::sort(result.unmatched.begin(), result.unmatched.end());
    return result;
}

void VoiceLibrary::remove(std::string_view voice) {
    checkVoiceName(voice, directory());
    const fs::path pack = directory() / voice;
    if (fs::exists(pack)) fs::remove_all(pack);
}

}  // namespace ventaro
