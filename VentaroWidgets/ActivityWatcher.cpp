#include "VentaroWidgets/ActivityWatcher.h"

#include "VentaroCore/Json.h"
#include "VentaroCore/UnicodeText.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

// The texts are shown in small windows and a notification; a name imported from elsewhere can be
// of any length, and laying out a long one on every redraw would keep the widget busy.
constexpr std::size_t longestText = 100;  // user-perceived characters

void cap(std::string& text) {
    if (text.size() > longestText) text = unicodeText::graphemePrefix(text, longestText);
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
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ActivityWatcher::refresh);
    watch();
    current_ = read();
}

void ActivityWatcher::refresh() {
    watch();
    auto now = read();
    if (now == current_) return;
    current_ = std::move(now);
    emit changed();
}

void ActivityWatcher::watch() {
    // The folder itself once it exists (new and removed files), its parent until then, and each
    // activity file (rewritten in place of the old one on every update).
    for (const auto& path : {folder_.parent_path(), folder_}) {
        const QString name = qtPath(path);
        if (!watcher_.directories().contains(name) && std::filesystem::is_directory(path)) watcher_.addPath(name);
    }
    for (const std::string& id : files_.activities()) {
        const QString file = qtPath(folder_ / (id + ".json"));
        if (!watcher_.files().contains(file)) watcher_.addPath(file);
    }
}

std::optional<SessionActivityModel::Activity> ActivityWatcher::read() const {
    for (const std::string& id : files_.activities()) {
        const auto stored = files_.read(id);
        if (!stored) continue;
        const auto activity = json::decodeOrAbsent([&] {
            return SessionActivityModel::Activity{
                SessionActivityAttributes::fromJson(json::requireMember(*stored, "attributes")),
                SessionActivityAttributes::ContentState::fromJson(json::requireMember(*stored, "state"))};
        });
        if (activity) return capped(*activity);
    }
    return std::nullopt;
}

}  // namespace ventaro
