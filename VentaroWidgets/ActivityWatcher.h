#pragma once

// Follows the app's Live Activity files: the running activity (the first by name when a crashed
// run left others) and a signal whenever it starts, changes or ends. Reads only; its texts are
// cut to a length the presentations can show.

#include <filesystem>
#include <optional>

#include <QFileSystemWatcher>
#include <QObject>

#include "VentaroPlatform/FileActivityService.h"
#include "VentaroWidgets/SessionActivityModel.h"

namespace ventaro {

class ActivityWatcher : public QObject {
    Q_OBJECT

public:
    // The folder need not exist yet: its parent is watched until it appears.
    explicit ActivityWatcher(std::filesystem::path folder, QObject* parent = nullptr);

    const std::optional<SessionActivityModel::Activity>& current() const { return current_; }

    // Reads the folder again; called on every change the file system reports.
    void refresh();

signals:
    void changed();

private:
    std::optional<SessionActivityModel::Activity> read() const;
    void watch();

    std::filesystem::path folder_;
    FileActivityService files_;
    QFileSystemWatcher watcher_;
    std::optional<SessionActivityModel::Activity> current_;
};

}  // namespace ventaro
