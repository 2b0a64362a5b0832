/*
 * Both suites use the same file name and differ only in their folder, so the two folders must stay
 * distinct or the suites would share one file.
 */
#include "VentaroPlatform/DefaultsFiles.h"

#include <QStandardPaths>

#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {
constexpr const char* fileName = "defaults.json";
}

std::filesystem::path standardDefaultsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return filesystemPath(folder) / fileName;
}

std::filesystem::path appGroupDefaultsFile(std::string_view groupIdentifier) {
    return appGroupContainer(groupIdentifier) / fileName;
}

}  // namespace ventaro
