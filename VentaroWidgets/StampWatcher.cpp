/*
 * Turns changes in a folder into reload requests by comparing the stamp file's token with the last
 * one seen. The signal goes out when the token differs, so other activity in the folder passes
 * unnoticed.
 */
#include "VentaroWidgets/StampWatcher.h"

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/SharedFileRead.h"

namespace ventaro {
namespace {
constexpr std::size_t largestToken = 4096;
}

StampWatcher::StampWatcher(std::filesystem::path file, QObject* parent) : QObject(parent), file_(std::move(file)) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &StampWatcher::refresh);
    // Watching starts before the first read, so a token written between the two steps still brings
    // a notification. The first read only sets the baseline and requests nothing.
    watch();
    token_ = readToken();
}

void StampWatcher::refresh() {
    const QByteArray token = readToken();
    if (token == token_) return;
    token_ = token;
    emit reloadRequested();
}

void StampWatcher::watch() {
    const QString folder = qtPath(file_.parent_path());
    if (watcher_.directories().isEmpty()) watcher_.addPath(folder);
}

QByteArray StampWatcher::readToken() const {
    // The app writes a short token; anything else there is read as no token.
    const SharedFileRead read = readSharedFile(file_, largestToken);
    if (read.outcome != SharedFileRead::Outcome::read) return QByteArray();
    return QByteArray::fromStdString(read.bytes);
}

}  // namespace ventaro
