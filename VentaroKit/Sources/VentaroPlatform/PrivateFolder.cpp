/*
 * Names the cache folder used for sharing and makes sure that a given folder exists, is a real
 * folder and is open to its owner only.
 */
#include "VentaroPlatform/PrivateFolder.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <QStandardPaths>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

std::filesystem::path sharingFolder() {
    return filesystemPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)) / "Sharing";
}

// Returns the argument itself, so a reference kept from a call with a temporary path would dangle.
const std::filesystem::path& ensurePrivateFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const auto failed = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("Could not prepare the folder {}: {}", folder.string(), reason));
    };
    std::error_code error;
    // The error is not checked here: if the parent is missing, the next step fails and reports it.
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    // Returns false without an error when the folder already exists, which is fine.
    if (!fs::create_directory(folder, error) && error) throw failed(error.message());
    // A link could lead anywhere; the folder must be one of our own.
    const fs::file_status status = fs::symlink_status(folder, error);
    if (error) throw failed(error.message());
    if (fs::is_symlink(status) || !fs::is_directory(status)) throw failed("it is not a folder");
    // Comes after the link check because it would follow a link and change its target. Replacing
    // also takes group and other access away from an existing folder.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) throw failed(error.message());
    return folder;
}

}  // namespace ventaro
