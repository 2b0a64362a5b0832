#pragma once

// A CSV table to hand to the user as a file: written on demand as UTF-8, atomically, replacing an
// earlier file of the same name, into the user's private sharing folder (never the shared
// temporary folder, where others could read health data under a predictable name).

#include <filesystem>
#include <string>

namespace ventaro {

struct CSVFile {
    std::string text;
    std::string name;  // the file name with its extension

    // Writes into the private sharing folder (made, for this user only, when missing) and gives
    // the file. Throws std::invalid_argument for a name that is not a plain file name ("/", NUL,
    // "." or ".." or empty) and std::runtime_error with the reason when the file cannot be written.
    std::filesystem::path writeForSharing() const;
    // The same into a folder the user chose.
    std::filesystem::path write(const std::filesystem::path& folder) const;
};

}  // namespace ventaro
