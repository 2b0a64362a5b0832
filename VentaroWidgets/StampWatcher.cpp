#include "VentaroWidgets/StampWatcher.h"

#include <QFile>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

StampWatcher::StampWatcher(std::filesystem::path file, QObject* parent) : QObject(parent), file_(std::move(file)) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &StampWatcher::refresh);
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
    QFile stamp(qtPath(file_));
    return stamp.open(QIODevice::ReadOnly) ? stamp.readAll() : QByteArray();
}

}  // namespace ventaro
