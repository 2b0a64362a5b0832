#include "Pneumora/Sharing/FileSharing.h"

#include <exception>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

namespace {

const QString exportFailure = QStringLiteral("Could not export: ");

}  // namespace

FileSharing::FileSharing(FileOpener& opener, QObject* parent) : QObject(parent), opener_(opener) {}

void FileSharing::share(const CSVFile& file) {
    try {
        offer(file.writeForSharing());
    } catch (const std::exception& error) {
        failExport(QString::fromUtf8(error.what()));
    }
}

void FileSharing::offer(std::filesystem::path file) {
    setState(std::move(file), {});
    emit offered();
}

void FileSharing::failExport(const QString& reason) {
    setState(std::nullopt, exportFailure + reason);
    emit offered();
}

QString FileSharing::fileName() const { return file_ ? qtPath(file_->filename()) : QString(); }

QUrl FileSharing::proposedUrl() const {
    if (!file_) return {};
    return QUrl::fromLocalFile(QDir(proposedFolder().toLocalFile()).filePath(fileName()));
}

QUrl FileSharing::proposedFolder() {
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QStringList FileSharing::nameFilters() const {
    if (!file_) return {};
    const QString extension = qtPath(file_->extension());
    if (extension == QStringLiteral(".csv")) return {QStringLiteral("CSV files (*.csv)")};
    if (extension == QStringLiteral(".json")) return {QStringLiteral("JSON files (*.json)")};
    return {QStringLiteral("All files (*)")};
}

bool FileSharing::saveAs(const QUrl& target) {
    if (!file_) return false;
    if (!target.isLocalFile()) {
        setState(file_, exportFailure + QStringLiteral("\"%1\" is not a file on this computer.").arg(target.toString()));
        return false;
    }
    QFile source(qtPath(*file_));
    QSaveFile destination(target.toLocalFile());
    bool copied = source.open(QIODevice::ReadOnly) && destination.open(QIODevice::WriteOnly);
    // In pieces: a history file may be large.
    while (copied && !source.atEnd()) {
        const QByteArray piece = source.read(1 << 20);
        copied = !piece.isEmpty() && destination.write(piece) == piece.size();
    }
    copied = copied && destination.commit();
    if (!copied) {
        const QString reason = source.error() != QFileDevice::NoError ? source.errorString() : destination.errorString();
        setState(file_, exportFailure + QStringLiteral("Could not write \"%1\": %2").arg(target.toLocalFile(), reason));
        return false;
    }
    setState(file_, {});
    return true;
}

bool FileSharing::openWithDefaultApplication() {
    if (!file_) return false;
    if (opener_.open(*file_)) {
        setState(file_, {});
        return true;
    }
    setState(file_, QStringLiteral("No application could open \"%1\".").arg(fileName()));
    return false;
}

void FileSharing::dismiss() {
    setState(std::nullopt, {});
}

void FileSharing::setState(std::optional<std::filesystem::path> file, QString error) {
    file_ = std::move(file);
    error_ = std::move(error);
    emit changed();
}

}  // namespace ventaro
