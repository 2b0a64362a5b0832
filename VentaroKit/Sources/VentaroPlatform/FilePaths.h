#pragma once

// Paths between the standard library and Qt, in the file system's own encoding.

#include <filesystem>
#include <string_view>

#include <QString>

namespace ventaro {

std::filesystem::path filesystemPath(const QString& path);
QString qtPath(const std::filesystem::path& path);

// A name that stays one entry inside the folder it is joined to: not empty, not "." or "..", no
// "/" and no NUL.
bool isPlainFileName(std::string_view name);

}  // namespace ventaro
