/*
 * Joins the identifier to the generic data location as one folder name, without creating the
 * folder.
 */
#include "VentaroPlatform/AppGroupContainer.h"

#include <stdexcept>

#include <fmt/format.h>
#include <QStandardPaths>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

std::filesystem::path appGroupContainer(std::string_view identifier) {
    // Checked before joining, because operator/ discards its left side when the right one is
    // absolute.
    if (!isPlainFileName(identifier))
        throw std::invalid_argument(
            fmt::format("The app-group identifier \"{}\" is not a folder name.", identifier));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return filesystemPath(data) / identifier;
}

}  // namespace ventaro
