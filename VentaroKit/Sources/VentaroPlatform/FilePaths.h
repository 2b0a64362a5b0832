#pragma once

// Paths between the standard library and Qt, in the file system's own encoding.

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <QString>

namespace ventaro {

std::filesystem::path filesystemPath(const QString& path);
QString qtPath(const std::filesystem::path& path);

// A name that stays one entry inside the folder it is joined to: not empty, not "." or "..", no
// "/" and no NUL.
bool isPlainFileName(std::string_view name);

// Whether the file's name is longer than its folder's file system takes (NAME_MAX, 255 bytes, where
// it does not say): such a file cannot be made there.
bool nameTooLong(const std::filesystem::path& file);
// The longest name the folder's file system takes, in bytes.
std::size_t longestName(const std::filesystem::path& folder);

}  // namespace ventaro
