/*
 * Converts paths between Qt and the standard library, and checks whether file names are usable.
 */
#include "VentaroPlatform/FilePaths.h"

#include <climits>

#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace ventaro {

std::filesystem::path filesystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// The set is given with its length, 2, because a plain literal would end at its NUL.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool nameTooLong(const std::filesystem::path& file) {
    // Counts bytes, not characters: "é" in UTF-8 takes two.
    return file.filename().native().size() > longestName(file.parent_path());
}

std::size_t longestName(const std::filesystem::path& folder) {
    // A bare file name has an empty parent, meaning the current folder. pathconf gives -1 on
    // failure or without a limit; NAME_MAX then applies.
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace ventaro
