#include "VentaroPlatform/FilePaths.h"

#include <QByteArray>
#include <QFile>

namespace ventaro {

std::filesystem::path filesystemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

}  // namespace ventaro
