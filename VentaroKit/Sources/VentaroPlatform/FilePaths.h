#pragma once

// Paths between the standard library and Qt, in the file system's own encoding.

#include <filesystem>

#include <QString>

namespace ventaro {

std::filesystem::path filesystemPath(const QString& path);
QString qtPath(const std::filesystem::path& path);

}  // namespace ventaro
