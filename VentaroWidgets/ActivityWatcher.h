#pragma once

// Follows the app's Live Activity files: the running activity (the first by name when a crashed
// run left others) and a signal whenever it starts, changes or ends. Reads only; its texts are
// cut to a length the presentations can show. The app replaces a file whole on every update, so
// the folder is watched, and of the files in it only those replaced or new since the last look
// are read: other files there (left by crashes or put there by anyone) cost a listing, not a read.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>

#include "VentaroPlatform/FileActivityService.h"
#include "VentaroWidgets/SessionActivityModel.h"

namespace ventaro {

class ActivityWatcher : public QObject {
    Q_OBJECT

public:
    // Longest texts shown: user-perceived characters, and bytes, as one character may carry any
    // number of combining marks.
    static constexpr std::size_t longestText = 100;
    static constexpr std::size_t longestTextBytes = 400;

    // The folder need not exist yet: its parent is watched until it appears.
    explicit ActivityWatcher(std::filesystem::path folder, QObject* parent = nullptr);

    const std::optional<SessionActivityModel::Activity>& current() const { return current_; }

    // Reads the folder again; called on every change the file system reports.
    void refresh();

signals:
    void changed();

private:
    // Which version of a file was read: another file put in its place differs in one of these.
    struct FileStamp {
        std::uintmax_t inode = 0;
        std::intmax_t size = 0;
        std::int64_t modified = 0;  // nanoseconds
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    struct ReadFile {
        FileStamp stamp;
        std::optional<SessionActivityModel::Activity> activity;
    };

    std::optional<SessionActivityModel::Activity> read();
    std::optional<SessionActivityModel::Activity> readActivity(const std::string& id) const;
    void watch();

    std::filesystem::path folder_;
    FileActivityService files_;
    QFileSystemWatcher watcher_;
    std::map<std::string, ReadFile> read_;  // by identifier, in name order
    std::optional<SessionActivityModel::Activity> current_;
};

}  // namespace ventaro
