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
// Where a pack is made before it takes its name: hidden, so never a pack itself.
constexpr std::string_view newPackName = ".importing";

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

// Refuses a name that would lead out of the pack folder (or name the folder itself), or a hidden
// one, which is never a pack, before anything on disk is touched.
void checkVoiceName(std::string_view voice, const fs::path& directory) {
    if (isPlainFileName(voice) && !voice.starts_with('.')) return;
    throw VoicePackError(fmt::format("“{}” is not a voice pack name.", voice), directory,
                         std::make_error_code(std::errc::invalid_argument));
}

// The last component of a folder path, ignoring trailing separators, as "b" for "/a/b/".
std::string folderNameOf(const fs::path& folder) {
    const fs::path name = folder.filename();
    return (name.empty() ? folder.parent_path().filename() : name).string();
}

// A folder itself, not a link to one.
bool isOwnFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(folder, error));
}

bool standsThere(const fs::path& entry) {
    std::error_code error;
    return fs::exists(fs::symlink_status(entry, error));
}

// Makes the path a folder of the app's own: what stands there instead (a link, a file) gives way
// by name, and what a link led to is left as it was.
void claimFolder(const fs::path& folder) {
    if (isOwnFolder(folder)) return;
    if (standsThere(folder)) fs::remove(folder);
    fs::create_directories(folder);
}

// Puts the folder in place of the name, whatever stood there (a link, a file) giving way.
void putInPlace(const fs::path& folder, const fs::path& name) {
    if (standsThere(name)) fs::remove(name);
    fs::rename(folder, name);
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

// The bytes of all the recordings; one that cannot be measured counts nothing (its copy fails).
std::uint64_t bytesOf(const std::vector<SourceRecording>& recordings) {
    std::uint64_t total = 0;
    for (const SourceRecording& recording : recordings) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(recording.file, error);
        if (!error) total += size;
    }
    return total;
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
            if (isHidden(entry->path()) || !entry->is_directory(typeError) || typeError) continue;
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
            // A FIFO or a device would stall or upset the player.
            std::error_code error;
            if (fs::is_regular_file(file, error)) return file;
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

std::string VoiceLibrary::voiceName(const fs::path& source) { return folderNameOf(source); }

VoiceLibrary::ImportResult VoiceLibrary::importVoice(const fs::path& source, std::optional<std::string> name,
                                                     const ImportProgress& progress) {
    ImportResult result{.voice = name ? std::move(*name) : voiceName(source)};
    checkVoiceName(result.voice, directory());
    const fs::path target = directory() / result.voice;
    // Copying a pack onto itself would first delete the recordings it is about to copy. A link in
    // the pack's place is no pack of the app's: it gives way, whatever it leads to.
    std::error_code notThere;
    if (isOwnFolder(directory()) && isOwnFolder(target) && fs::equivalent(source, target, notThere))
        throw VoicePackError(fmt::format("“{}” is already that voice pack.", result.voice), source,
                             std::make_error_code(std::errc::file_exists));
    const std::vector<SourceRecording> recordings = recordingsIn(source, result.unmatched);
    const std::uint64_t total = bytesOf(recordings);
    std::uint64_t copied = 0;
    if (progress) progress(copied, total);
    removeLeftovers();

    explained(fmt::format("making the voice pack folder “{}”", result.voice), [&] { claimFolder(directory()); });
    // A pack of the app's own takes the new recordings beside its others. Any other pack is made
    // whole under a hidden name first and then takes its name.
    const bool inPlace = isOwnFolder(target);
    const fs::path pack = inPlace ? target : directory() / newPackName;
    if (!inPlace)
        explained(fmt::format("making the voice pack folder “{}”", result.voice), [&] { fs::create_directory(pack); });
    try {
        StagedRecordings staged(pack);
        for (const SourceRecording& recording : recordings) {
            explained(fmt::format("copying “{}”", recording.file.filename().string()), [&] {
                staged.add(recording.file, recording.stem, recording.type, [&](std::uint64_t piece) {
                    copied += piece;
                    if (progress) progress(copied, std::max(copied, total));
                });
            });
        }
        explained("putting the recordings in place", [&] { staged.commit(); });
        if (!inPlace)
            explained(fmt::format("putting the voice pack “{}” in place", result.voice),
                      [&] { putInPlace(pack, target); });
    } catch (...) {
        std::error_code ignored;
        if (!inPlace) fs::remove_all(pack, ignored);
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
        if (!standsThere(directory())) return;
        claimFolder(directory());
        // A link in the pack's place goes itself, never what it leads to.
        if (standsThere(pack)) fs::remove_all(pack);
    });
}

void VoiceLibrary::removeLeftovers() {
    // Only in the app's own folder: what a link in its place leads to is not the app's to clear.
    if (!isOwnFolder(directory())) return;
    std::error_code ignored;
    fs::remove_all(directory() / newPackName, ignored);
    std::error_code error;
    for (fs::directory_iterator entry(directory(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (entry->is_symlink(typeError) || !entry->is_directory(typeError) || typeError) continue;
        // A pack that held nothing but what an import cut short left goes too (only when empty).
        if (StagedRecordings::recover(entry->path())) fs::remove(entry->path(), ignored);
    }
}

}  // namespace ventaro
