#include "Pneumora/Sharing/CSVFile.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "VentaroPlatform/AtomicFile.h"
#include "VentaroPlatform/PrivateFolder.h"

namespace ventaro {

std::filesystem::path CSVFile::writeForSharing() const { return write(ensurePrivateFolder(sharingFolder())); }

std::filesystem::path CSVFile::write(const std::filesystem::path& folder) const {
    // A name is only ever the last part of the path: it cannot reach another folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        throw std::invalid_argument(fmt::format("\"{}\" cannot be used as a file name.", name));
    const std::filesystem::path file = folder / name;
    try {
        writeAtomically(file, text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Could not write \"{}\": {}", name, error.what()));
    }
    return file;
}

}  // namespace ventaro
