#pragma once

// Recorded voice packs: folders of audio files, one per line of the voice script, named by the
// line's file stem. Packs are installed in "RecordedVoice" in the user's application data folder
// or shipped in "recordings" beside the app; the user's folder is searched first. Nothing is
// cached: every call reads the folders again. Lookups never fail (unreadable folders count as
// empty); importing and removing throw VoicePackError (a std::filesystem::filesystem_error) with
// a sentence for the user. Hidden files ("._hold.mp3") are never recordings.

#include <array>
#include <filesystem>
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
    // The first existing file of the text's stem, by location then file type.
    std::optional<std::filesystem::path> recording(std::string_view text, std::string_view voice) const;
    // How many lines of the script have a recording in the voice.
    int recordedLineCount(std::string_view voice) const;

    // Copies the source folder's recordings of script lines into a new pack named name (or after
    // the source folder), replacing recordings of the same stem: all of them or, when any step
    // fails, none. A folder with two files for one line (as "hold.mp3" and "Hold.MP3") is refused
    // before anything is copied.
    ImportResult importVoice(const std::filesystem::path& source, std::optional<std::string> name = std::nullopt);
    // Deletes the pack from the application data folder; shipped packs are never touched.
    void remove(std::string_view voice);
    // Clears up what imports cut short left in the user's packs (hidden copies, recordings set
    // aside), and a new pack that holds nothing else; at the app's start and before an import.
    void removeLeftovers();

private:
    std::filesystem::path applicationData_;
    std::optional<std::filesystem::path> bundledRecordings_;
};

}  // namespace ventaro
