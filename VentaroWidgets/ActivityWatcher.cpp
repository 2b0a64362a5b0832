/*
 * Keeps one current activity in step with a folder of activity files. A report from the file
 * system leads to refresh(), which renews the watched paths, reads the folder through a cache
 * keyed by identifier, and emits only if the result differs from the one held. Construction takes
 * the same steps without a signal, so an owner must fetch the first value from current().
 */
#include "VentaroWidgets/ActivityWatcher.h"

#include <sys/stat.h>

#include "VentaroCore/Json.h"
#include "VentaroCore/UnicodeText.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

// The texts are shown in small windows and a notification; a name imported from elsewhere can be
// of any length, and laying out a long one on every redraw would keep the widget busy.
void cap(std::string& text) {
    // size() counts bytes, and 100 bytes hold at most 100 characters, so short texts skip the
    // search for character boundaries.
    if (text.size() > ActivityWatcher::longestText)
        text = unicodeText::graphemePrefix(text, ActivityWatcher::longestText, ActivityWatcher::longestTextBytes);
}

SessionActivityModel::Activity capped(SessionActivityModel::Activity activity) {
    cap(activity.attributes.title);
    cap(activity.state.phase);
    if (activity.state.round) cap(*activity.state.round);
    return activity;
}

}  // namespace

ActivityWatcher::ActivityWatcher(std::filesystem::path folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), files_(folder_) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ActivityWatcher::refresh);
    watch();
    current_ = read();
}

void ActivityWatcher::refresh() {
    // Watching comes before reading, so that a file arriving between the two still brings another
    // report.
    watch();
    auto now = read();
    if (now == current_) return;
    current_ = std::move(now);
    emit changed();
}

void ActivityWatcher::watch() {
    // The folder itself once it exists (files put in, replaced and removed), its parent until then.
    for (const auto& path : {folder_.parent_path(), folder_}) {
        const QString name = qtPath(path);
        if (!watcher_.directories().contains(name) && std::filesystem::is_directory(path)) watcher_.addPath(name);
    }
}

std::optional<SessionActivityModel::Activity> ActivityWatcher::read() {
    std::map<std::string, ReadFile> next;
    for (const std::string& id : files_.activities()) {
        struct stat status {};
        // A file removed since the listing is skipped.
        if (::stat((folder_ / (id + ".json")).c_str(), &status) != 0) continue;
        const FileStamp stamp{status.st_ino, status.st_size,
                              std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
        const auto known = read_.find(id);
        // An equal stamp carries over an empty result too, so a damaged file is not decoded again
        // at every change.
        if (known != read_.end() && known->second.stamp == stamp)
            next.emplace(id, std::move(known->second));
        else
            next.emplace(id, ReadFile{stamp, readActivity(id)});
    }
    // Entries of files no longer listed were not carried into next and go with the old map.
    read_ = std::move(next);
    for (const auto& [id, file] : read_)
        if (file.activity) return file.activity;
    return std::nullopt;
}

std::optional<SessionActivityModel::Activity> ActivityWatcher::readActivity(const std::string& id) const {
    const auto stored = files_.read(id);
    if (!stored) return std::nullopt;
    const auto activity = json::decodeOrAbsent([&] {
        return SessionActivityModel::Activity{
            SessionActivityAttributes::fromJson(json::requireMember(*stored, "attributes")),
            SessionActivityAttributes::ContentState::fromJson(json::requireMember(*stored, "state"))};
    });
    if (!activity) return std::nullopt;
    return capped(*activity);
}

}  // namespace ventaro
