#pragma once

// Notices the app's requests to reload the widgets: the app rewrites a stamp file with a new token
// after every save and when it leaves the screen. Reads only.

#include <filesystem>

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>

namespace ventaro {

class StampWatcher : public QObject {
    Q_OBJECT

public:
    // The file's folder is watched, as the app replaces the file rather than writing into it.
    explicit StampWatcher(std::filesystem::path file, QObject* parent = nullptr);

    void refresh();

signals:
    void reloadRequested();

private:
    QByteArray readToken() const;
    void watch();

    std::filesystem::path file_;
    QFileSystemWatcher watcher_;
    QByteArray token_;
};

}  // namespace ventaro
