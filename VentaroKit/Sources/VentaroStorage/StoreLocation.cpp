#include "VentaroStorage/StoreLocation.h"

#include <cstdlib>

#include <fmt/format.h>

#include "VentaroStorage/DatabaseError.h"

namespace ventaro::storeLocation {

namespace {
constexpr std::string_view appFolder = "Pneumora";
constexpr std::string_view fileName = "default.store";

std::filesystem::path dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        throw DatabaseError("There is no home folder to keep the history database in.");
    return std::filesystem::path(home) / ".local" / "share";
}

// The identifier comes from the app's settings; it must stay one folder inside the data folder.
bool isFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
}  // namespace

std::filesystem::path storeFile(const std::optional<std::string>& appGroup) {
    if (appGroup && !isFolderName(*appGroup))
        throw DatabaseError(fmt::format("The app group \"{}\" does not name a folder.", *appGroup));
    return dataHome() / (appGroup ? *appGroup : std::string(appFolder)) / fileName;
}

}  // namespace ventaro::storeLocation
