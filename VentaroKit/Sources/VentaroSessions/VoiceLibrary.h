#pragma once

// Recorded voice packs: folders of audio files, one per line of the voice script, named by the
// line's file stem. Packs are installed in "RecordedVoice" in the user's application data folder
// or shipped in "recordings" beside the app; the user's folder is searched first. Nothing is
// cached: every call reads the folders again. Lookups never fail (unreadable folders count as
// empty); importing and removing throw VoicePackError (a std::filesystem::filesystem_error) with
// a sentence for the user. Hidden files ("._hold.mp3") are never recordings, nor hidden folders
// packs.
//
// "RecordedVoice" and the packs in it are the app's own: what imports and removals write there
// is never written through a link. A link (or a file) standing in place of either gives way by
// name, and what it led to is left as it was; packs reached through a link are only read.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroCore/AudioSettings.h"

namespace ventaro {

class VoiceLibrary {
public:
    // Recording file types, in the order a lookup tries them.
    static constexpr std::array<std::string_view, 5> fileTypes{"mp3", "m4a", "wav", "aac", "aiff"};

    struct ImportResult {
        std::string voice{};
        int copied = 0;
        std::vector<std::string> unmatched{};  // file names that match no line, sorted
        friend bool operator==(const ImportResult&, const ImportResult&) = default;
    };
    // How far an import's copy got: the bytes copied and the bytes of every recording to copy.
    // Called on the importing thread once the source folder is read, then after each piece; what
    // it throws ends the import as a failure does.
    using ImportProgress = std::function<void(std::uint64_t copied, std::uint64_t total)>;

    // applicationData: the user's application data folder (only read, except by import and
    // remove); bundledRecordings: the "recordings" folder beside the app, when it has one.
    VoiceLibrary(std::filesystem::path applicationData, std::optional<std::filesystem::path> bundledRecordings);

    // The app's library: the standard application data folder and "recordings" beside the program.
    static VoiceLibrary standard();

    // "RecordedVoice" in the application data folder.
    std::filesystem::path directory() const;
    // Where packs are searched, in order.
    std::vector<std::filesystem::path> directories() const;

    // The installed packs: folders holding at least one file of a recording type (any letter
    // case), each name once, sorted by code point.
    std::vector<std::string> voices() const;
    // The pack that speaks with these settings; absent: the synthesiser.
    std::optional<std::string> resolvedVoice(const AudioSettings& settings) const;
    // The first regular file (or link to one) of the text's stem, by location then file type.
    std::optional<std::filesystem::path> recording(std::string_view text, std::string_view voice) const;
    // How many lines of the script have a recording in the voice.
    int recordedLineCount(std::string_view voice) const;

    // The name of a pack imported from the folder: the folder's own.
    static std::string voiceName(const std::filesystem::path& source);
    // Copies the source folder's recordings of script lines into a new pack named name (or after
    // the source folder), replacing recordings of the same stem: all of them or, when any step
    // fails, none. A folder with two files for one line (as "hold.mp3" and "Hold.MP3") is refused
    // before anything is copied. A new pack appears whole, and so does one in place of a link.
    ImportResult importVoice(const std::filesystem::path& source, std::optional<std::string> name = std::nullopt,
                             const ImportProgress& progress = {});
    // Deletes the pack from the application data folder (a link there: the link); shipped packs
    // are never touched.
    void remove(std::string_view voice);
    // Clears up what imports cut short left in the user's packs (hidden copies, recordings set
    // aside, a new pack not yet in place), and a pack that holds nothing else; at the app's start
    // and before an import.
    void removeLeftovers();

private:
    std::filesystem::path applicationData_;
    std::optional<std::filesystem::path> bundledRecordings_;
};

}  // namespace ventaro
