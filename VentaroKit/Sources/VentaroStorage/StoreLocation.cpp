#include "VentaroStorage/StoreLocation.h"

#include <stdexcept>

#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroStorage/DatabaseError.h"

namespace ventaro::storeLocation {

namespace {
// Without a group the app keeps its own folder beside the group folders.
constexpr std::string_view appFolder = "Pneumora";
constexpr std::string_view fileName = "default.store";
}  // namespace

std::filesystem::path storeFile(const std::optional<std::string>& appGroup) {
    try {
        return appGroupContainer(appGroup ? std::string_view(*appGroup) : appFolder) / fileName;
    } catch (const std::invalid_argument& error) {
        throw DatabaseError(error.what());
    }
}

}  // namespace ventaro::storeLocation
