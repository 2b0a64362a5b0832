#pragma once

// Which app group the app and its widget share: the identifier, whether its container can be
// used, and the defaults suite for shared settings. A deliverable may replace the identifier with
// a list of groups in its settings file, "Info.json" in its data folder: {"ALTAppGroups": [...]}.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VentaroPlatform/Defaults.h"
#include "VentaroPlatform/WritableDefaults.h"

namespace ventaro::AppGroup {

inline constexpr std::string_view defaultIdentifier = "group.app.pneumora";
inline constexpr std::string_view settingsFileName = "Info.json";
inline constexpr std::string_view groupsKey = "ALTAppGroups";
// The data folders of the two deliverables, beside the group containers.
inline constexpr std::string_view appFolder = "Pneumora";
inline constexpr std::string_view extensionFolder = "VentaroWidgets";

// The identifier, fixed for the process at its first use. Thread-safe.
const std::string& id();
// Whether the container for id() exists or can be made, fixed at first use. Thread-safe.
bool isAvailable();
// The app-group suite when the group is available, else the standard suite; a new object at each
// use, all addressing the same file.
std::unique_ptr<Defaults> defaults();

// The steps of the above, on given folders and files.

// The settings files in the order they are consulted: the widget (a running name of exactly
// "VentaroWidgets") reads its own and then the app's; anything else is the app and reads the app's.
std::vector<std::filesystem::path> settingsFiles(const std::filesystem::path& dataFolder,
                                                 std::string_view runningName);
// The first file whose list is a non-empty list of texts decides: its first entry that begins
// with the default identifier, else its first entry. Unreadable files and other values are
// skipped; without a decision, the default identifier.
std::string identifier(const std::vector<std::filesystem::path>& settingsFiles);
// A folder-name identifier whose container exists or can be made.
bool containerIsUsable(std::string_view identifier);
// What the widget and the intents read: the suite file's defaults when given, else the standard
// file's; a file that cannot be read or is damaged gives settings for this run only and is left as
// it is (they never write the settings).
std::unique_ptr<Defaults> openDefaults(const std::optional<std::filesystem::path>& suiteFile,
                                       const std::filesystem::path& standardFile);

// The app's two suites, each file opened once. Without a suite file the shared settings are the
// standard ones, the same object.
struct AppDefaults {
    WritableDefaults standard;
    std::optional<WritableDefaults> suite;

    Defaults& standardDefaults() const { return *standard.defaults; }
    Defaults& sharedDefaults() const { return suite ? *suite->defaults : *standard.defaults; }
    // What the user should be told about the files, once.
    std::vector<std::string> problems() const;
};
AppDefaults openAppDefaults(const std::optional<std::filesystem::path>& suiteFile,
                            const std::filesystem::path& standardFile);
// openAppDefaults() on this process's files.
AppDefaults appDefaults();

}  // namespace ventaro::AppGroup
