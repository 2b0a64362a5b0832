#include "Pneumora/Sharing/SavePath.h"

#include <QDir>
#include <QFileInfo>

namespace ventaro {
namespace {

// The text the user typed: the dialog put the folder and "/" before it. The URL read "#" and "?"
// in a name as the start of a fragment or a query; its encoded form, decoded, gives them back.
std::optional<QString> typedText(const QUrl& chosen, const QString& folder) {
    if (!chosen.scheme().isEmpty()) return std::nullopt;
    const QString whole = QUrl::fromPercentEncoding(chosen.toEncoded());
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (!whole.startsWith(prefix)) return whole;
    return whole.mid(prefix.size());
}

}  // namespace

std::optional<QString> savePath(const QUrl& chosen, const QUrl& folder, const QString& suffix) {
    const QString base = folder.isLocalFile() ? folder.toLocalFile() : QDir::homePath();
    QString path;
    if (chosen.isLocalFile()) {
        path = chosen.toLocalFile();
    } else {
        const std::optional<QString> typed = typedText(chosen, base);
        if (!typed || typed->isEmpty()) return std::nullopt;
        if (QDir::isAbsolutePath(*typed))
            path = *typed;
        else if (*typed == QStringLiteral("~") || typed->startsWith(QStringLiteral("~/")))
            path = QDir::homePath() + typed->mid(1);
        else
            path = QDir(base).filePath(*typed);
    }
    path = QDir::cleanPath(path);
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isDir()) path += suffix;
    return path;
}

}  // namespace ventaro
