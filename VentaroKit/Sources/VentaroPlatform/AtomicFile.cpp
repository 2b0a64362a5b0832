#include "VentaroPlatform/AtomicFile.h"

#include <stdexcept>

#include <QSaveFile>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

AtomicFile::AtomicFile(const std::filesystem::path& file) : file_(std::make_unique<QSaveFile>(qtPath(file))) {
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail();
}

AtomicFile::~AtomicFile() = default;

void AtomicFile::write(std::string_view bytes) {
    // A short write is tried again for the rest, so that its cause comes to light as an error.
    while (!bytes.empty()) {
        const qint64 written = file_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) fail();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AtomicFile::commit() {
    if (!file_->commit()) fail();
}

void AtomicFile::fail() {
    const std::string reason = file_->errorString().toStdString();
    file_->cancelWriting();
    throw std::runtime_error(reason);
}

void writeAtomically(const std::filesystem::path& file, std::string_view bytes) {
    AtomicFile target(file);
    target.write(bytes);
    target.commit();
}

}  // namespace ventaro
