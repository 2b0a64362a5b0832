/*
 * Settles once per process which app group is shared, then opens defaults files by that choice.
 * id() hands the candidate settings files to identifier(), which reads them in order, and
 * isAvailable() tries to make the container for the result. Both values are held in statics, so
 * the application name has to be set before the first call that reaches id(). defaults() and
 * appDefaults() take the group's file or the standard file by isAvailable(), but open it in
 * different ways.
 */
#include "VentaroShared/AppGroup.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "VentaroCore/Json.h"
#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroPlatform/DefaultsFiles.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"
#include "VentaroPlatform/SharedFileRead.h"

namespace ventaro::AppGroup {
namespace {

// A settings file of a few lines; anything larger is not one.
constexpr std::size_t largestSettingsFile = 64 * 1024;

// Absent means the file decides nothing: it could not be read within the size limit, is not a JSON
// object, lacks the key, or holds an entry that is not text. An empty list is returned as such,
// and identifier() skips it.
std::optional<std::vector<std::string>> groupList(const std::filesystem::path& file) {
    const SharedFileRead read = readSharedFile(file, largestSettingsFile);
    if (read.outcome != SharedFileRead::Outcome::read) return std::nullopt;
    return json::decodeOrAbsent([&] {
        const Json settings = json::parse(read.bytes);
        json::requireObject(settings, "settings");
        return json::asArray<std::string>(json::requireMember(settings, groupsKey), groupsKey,
                                          [](const Json& entry) { return json::asString(entry, groupsKey); });
    });
}

}  // namespace

const std::string& id() {
    static const std::string value = identifier(settingsFiles(
        filesystemPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)),
        QCoreApplication::applicationName().toStdString()));
    return value;
}

bool isAvailable() {
    // The check makes the folder when it is missing, so the first call can write to disk.
    static const bool value = containerIsUsable(id());
    return value;
}

std::unique_ptr<Defaults> defaults() {
    return openDefaults(isAvailable() ? std::optional(appGroupDefaultsFile(id())) : std::nullopt,
                        standardDefaultsFile());
}

std::vector<std::filesystem::path> settingsFiles(const std::filesystem::path& dataFolder,
                                                 std::string_view runningName) {
    if (runningName == extensionFolder)
        return {dataFolder / extensionFolder / settingsFileName, dataFolder / appFolder / settingsFileName};
    return {dataFolder / appFolder / settingsFileName};
}

std::string identifier(const std::vector<std::filesystem::path>& settingsFiles) {
    for (const auto& file : settingsFiles) {
        const auto groups = groupList(file);
        if (!groups || groups->empty()) continue;
        for (const std::string& group : *groups)
            if (group.starts_with(defaultIdentifier)) return group;
        // The list is not empty here, so there is a first entry. Later files are not consulted,
        // even if one of them holds an entry with the default prefix.
        return groups->front();
    }
    return std::string(defaultIdentifier);
}

bool containerIsUsable(std::string_view identifier) {
    try {
        // mkpath also succeeds when the folder is already there.
        return QDir().mkpath(qtPath(appGroupContainer(identifier)));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::unique_ptr<Defaults> openDefaults(const std::optional<std::filesystem::path>& suiteFile,
                                       const std::filesystem::path& standardFile) {
    try {
        // Only the chosen file is tried: a damaged suite file leads to memory, not to
        // standardFile.
        return std::make_unique<JsonFileDefaults>(suiteFile ? *suiteFile : standardFile);
    } catch (const std::runtime_error&) {  // unreadable or damaged: DecodingError is one too
        return std::make_unique<InMemoryDefaults>();
    }
}

std::vector<std::string> AppDefaults::problems() const {
    std::vector<std::string> texts;
    // The standard file's text comes first, and an absent suite becomes a null pointer that the
    // loop passes over.
    for (const WritableDefaults* opened : {&standard, suite ? &*suite : nullptr})
        if (opened != nullptr && !opened->problem.empty()) texts.push_back(opened->problem);
    return texts;
}

AppDefaults openAppDefaults(const std::optional<std::filesystem::path>& suiteFile,
                            const std::filesystem::path& standardFile) {
    AppDefaults opened{.standard = openWritableDefaults(standardFile), .suite = std::nullopt};
    if (suiteFile) opened.suite = openWritableDefaults(*suiteFile);
    return opened;
}

AppDefaults appDefaults() {
    return openAppDefaults(isAvailable() ? std::optional(appGroupDefaultsFile(id())) : std::nullopt,
                           standardDefaultsFile());
}

}  // namespace ventaro::AppGroup
