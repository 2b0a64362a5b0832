#include "VentaroSessions/VoiceLibrary.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <QCoreApplication>
#include <QStandardPaths>

#include "VentaroCore/VoiceScript.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroSessions/StagedRecordings.h"
#include "VentaroSessions/VoicePackError.h"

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

// Other systems leave hidden companions beside recordings ("._hold.mp3"); the pack's own copies
// are hidden too. None of them is a recording.
bool isHidden(const fs::path& file) {
    return file.filename().string().starts_with('.');
}

bool holdsRecordings(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!isHidden(entry->path()) && recordingType(entry->path())) return true;
    }
    return false;
}

// "No space left on device" as it reads inside a sentence.
std::string reason(const std::error_code& code) {
    std::string text = code.message();
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// Runs a file step of an import or removal; its error is told as what the step was doing.
template <typename Step>
void explained(const std::string& doing, const Step& step) {
    try {
        step();
    } catch (const VoicePackError&) {
        throw;
    } catch (const fs::filesystem_error& error) {
        throw VoicePackError(fmt::format("{} while {}.", reason(error.code()), doing), error.path1(),
                             error.code());
    }
}

// Refuses a name that would lead out of the pack folder (or name the folder itself) before
// anything on disk is touched.
void checkVoiceName(std::string_view voice, const fs::path& directory) {
    if (isPlainFileName(voice)) return;
    throw VoicePackError(fmt::format("“{}” is not a voice pack name.", voice), directory,
                         std::make_error_code(std::errc::invalid_argument));
}

// The last component of a folder path, ignoring trailing separators, as "b" for "/a/b/".
std::string folderNameOf(const fs::path& folder) {
    const fs::path name = folder.filename();
    return (name.empty() ? folder.parent_path().filename() : name).string();
}

// A file of the source folder and the line it records.
struct SourceRecording {
    fs::path file;
    std::string stem;
    std::string type;
};

// The recordings of script lines in the source folder, found before anything is copied: two files
// for one line (as "hold.mp3" and "Hold.MP3") refuse the whole import. Other recording files go
// to unmatched; hidden files are passed over.
std::vector<SourceRecording> recordingsIn(const fs::path& source, std::vector<std::string>& unmatched) {
    std::unordered_set<std::string> knownStems;
    for (const std::string& line : VoiceScript::lines()) knownStems.insert(VoiceScript::fileStem(line));
    std::map<std::string, SourceRecording> byStem;
    std::vector<fs::path> files;
    explained(fmt::format("reading the folder “{}”", folderNameOf(source)), [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) files.push_back(entry.path());
    });
    for (const fs::path& file : files) {
        const std::optional<std::string> type = recordingType(file);
        if (!type || isHidden(file)) continue;
        const std::string stem = VoiceScript::fileStem(file.stem().string());
        if (!knownStems.contains(stem)) {
            unmatched.push_back(file.filename().string());
            continue;
        }
        const auto [found, added] = byStem.try_emplace(stem, SourceRecording{file, stem, *type});
        if (!added) {
            std::string first = found->second.file.filename().string();
            std::string second = file.filename().string();
            if (second < first) std::swap(first, second);
            throw VoicePackError(fmt::format("“{}” and “{}” are recordings of the same line.", first, second),
                                 source / first, std::make_error_code(std::errc::file_exists));
        }
    }
    std::vector<SourceRecording> recordings;
    for (auto& [stem, recording] : byStem) recordings.push_back(std::move(recording));
    return recordings;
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
        throw VoicePackError(fmt::format("“{}” is already that voice pack.", result.voice), source,
                             std::make_error_code(std::errc::file_exists));
    const std::vector<SourceRecording> recordings = recordingsIn(source, result.unmatched);
    removeLeftovers();

    std::error_code packError;
    const bool newPack = !fs::exists(target, packError);
    explained(fmt::format("making the voice pack folder “{}”", result.voice),
              [&] { fs::create_directories(target); });
    try {
        StagedRecordings staged(target);
        for (const SourceRecording& recording : recordings) {
            explained(fmt::format("copying “{}”", recording.file.filename().string()),
                      [&] { staged.add(recording.file, recording.stem, recording.type); });
        }
        explained("putting the recordings in place", [&] { staged.commit(); });
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        if (newPack) fs::remove(target, ignored);  // only when empty
        throw;
    }
    result.copied = static_cast<int>(recordings.size());
    std::sort(result.unmatched.begin(), result.unmatched.end());
    return result;
}

void VoiceLibrary::remove(std::string_view voice) {
    checkVoiceName(voice, directory());
    const fs::path pack = directory() / voice;
    explained(fmt::format("removing “{}”", voice), [&] {
        if (fs::exists(pack)) fs::remove_all(pack);
    });
}

void VoiceLibrary::removeLeftovers() {
    std::error_code error;
    for (fs::directory_iterator entry(directory(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (entry->is_symlink(typeError) || !entry->is_directory(typeError) || typeError) continue;
        // A new pack whose import was cut short holds nothing else: it goes too (only when empty).
        std::error_code ignored;
        if (StagedRecordings::recover(entry->path())) fs::remove(entry->path(), ignored);
    }
}

}  // namespace ventaro
