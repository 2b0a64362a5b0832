#include "VentaroShared/AppGroup.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "VentaroCore/Json.h"
#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroPlatform/DefaultsFiles.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"

namespace ventaro::AppGroup {
namespace {

std::optional<std::vector<std::string>> groupList(const std::filesystem::path& file) {
    QFile source(qtPath(file));
    if (!source.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = source.readAll();
    return json::decodeOrAbsent([&] {
        const Json settings = json::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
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
        return groups->front();
    }
    return std::string(defaultIdentifier);
}

bool containerIsUsable(std::string_view identifier) {
    try {
        return QDir().mkpath(qtPath(appGroupContainer(identifier)));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::unique_ptr<Defaults> openDefaults(const std::optional<std::filesystem::path>& suiteFile,
                                       const std::filesystem::path& standardFile) {
    for (const auto* file : {suiteFile ? &*suiteFile : nullptr, &standardFile}) {
        if (file == nullptr) continue;
        try {
            return std::make_unique<JsonFileDefaults>(*file);
        } catch (const std::runtime_error&) {  // unreadable or damaged: DecodingError is one too
        }
    }
    return std::make_unique<InMemoryDefaults>();
}

}  // namespace ventaro::AppGroup
