#include "Pneumora/Sharing/FileSharing.h"

#include <exception>
#include <system_error>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include "VentaroPlatform/AtomicFile.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

namespace {

const QString exportFailure = QStringLiteral("Could not export: ");

// Copies in pieces: a history file may be large. The user chose the file, so a link there leads
// to the file to replace.
void copy(const std::filesystem::path& from, const QString& to) {
    QFile source(qtPath(from));
    if (!source.open(QIODevice::ReadOnly)) throw std::runtime_error(source.errorString().toStdString());
    AtomicFile destination(filesystemPath(to), AtomicFile::Link::followed);
    while (!source.atEnd()) {
        const QByteArray piece = source.read(1 << 20);
        if (piece.isEmpty()) throw std::runtime_error(source.errorString().toStdString());
        destination.write(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
    }
    destination.commit();
}

// Why the file chosen could not be written: a name too long for its folder is said in words (it
// stays as typed), anything else as the system gives it.
QString writeFailure(const QString& path, const std::exception& error) {
    const QFileInfo chosen(path);
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (system != nullptr && system->code() == std::errc::filename_too_long &&
        nameTooLong(filesystemPath(chosen.absoluteFilePath())))
        return QStringLiteral("the name \"%1\" is too long for a file in \"%2\". Choose a shorter name.")
            .arg(chosen.fileName(), QDir::toNativeSeparators(chosen.absolutePath()));
    return QStringLiteral("Could not write \"%1\": %2").arg(path, QString::fromUtf8(error.what()));
}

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
    present({std::move(file), {}});
}

void FileSharing::failExport(const QString& reason) {
    present({std::nullopt, exportFailure + reason});
}

void FileSharing::present(Offer offer) {
    // A failure on show is read first: what comes meanwhile waits until the user closed it.
    if (held_ || !error_.isEmpty()) {
        waiting_ = std::move(offer);
        return;
    }
    setState(std::move(offer.file), std::move(offer.error));
    emit offered();
}

QString FileSharing::fileName() const { return file_ ? qtPath(file_->filename()) : QString(); }

QUrl FileSharing::proposedFolder() {
    // A new account may have no documents folder yet.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QStringList FileSharing::nameFilters() const {
    if (!file_) return {};
    const QString extension = qtPath(file_->extension());
    if (extension == QStringLiteral(".csv")) return {QStringLiteral("CSV files (*.csv)")};
    if (extension == QStringLiteral(".json")) return {QStringLiteral("JSON files (*.json)")};
    return {QStringLiteral("All files (*)")};
}

bool FileSharing::saveAs(const QUrl& file) {
    if (!file_) return false;
    if (!file.isLocalFile()) {
        setState(file_, exportFailure + QStringLiteral("\"%1\" is not a file on this computer.").arg(file.toString()));
        return false;
    }
    const QString path = file.toLocalFile();
    try {
        copy(*file_, path);
    } catch (const std::exception& error) {
        setState(file_, exportFailure + writeFailure(path, error));
        return false;
    }
    setState(file_, {});
    return true;
}

void FileSharing::openWithDefaultApplication() {
    if (!file_ || opening_) return;
    opening_ = true;
    setState(file_, {});
    opener_.open(*file_, [guard = QPointer<FileSharing>(this), file = *file_](bool opened) {
        FileSharing* sharing = guard;
        if (sharing == nullptr) return;
        sharing->opening_ = false;
        // The answer counts only while its file is still on offer.
        if (sharing->file_ != file) {
            emit sharing->changed();
            return;
        }
        if (!opened) {
            sharing->setState(file, QStringLiteral("No application could open \"%1\".").arg(sharing->fileName()));
            return;
        }
        sharing->setState(file, {});
        emit sharing->opened();
    });
}

void FileSharing::dismiss() {
    if (held_) {
        dismissedWhileHeld_ = true;
        return;
    }
    setState(std::nullopt, {});
    if (std::optional<Offer> next = std::exchange(waiting_, std::nullopt)) present(std::move(*next));
}

void FileSharing::holdOffer() { held_ = true; }

bool FileSharing::releaseOffer() {
    held_ = false;
    const bool dismissed = std::exchange(dismissedWhileHeld_, false);
    // A save that failed stays on show with its reason; the file that waits follows its dismissal.
    if (waiting_ && error_.isEmpty()) {
        present(*std::exchange(waiting_, std::nullopt));
        return true;
    }
    if (dismissed) dismiss();
    return false;
}

void FileSharing::setState(std::optional<std::filesystem::path> file, QString error) {
    file_ = std::move(file);
    error_ = std::move(error);
    emit changed();
}

}  // namespace ventaro
