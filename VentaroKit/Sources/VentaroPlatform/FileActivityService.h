#pragma once

// Live Activities on a desktop: one JSON file per activity, {"attributes": …, "state": …}, named
// by its identifier in a folder of the app-group container, so the widget can show them and a
// later launch finds what a crashed run left. Every write is atomic; a write that fails is dropped,
// as updates and ends have no error path.

#include <filesystem>
#include <optional>
#include <string_view>

#include "VentaroPlatform/ActivityService.h"

namespace ventaro {

class FileActivityService final : public ActivityService {
public:
    static constexpr std::string_view folderName = "activities";

    // The folder is made, for this user only, at the first request; a request that cannot write
    // its file throws std::runtime_error.
    explicit FileActivityService(std::filesystem::path folder);

    bool areActivitiesEnabled() const override { return true; }
    // The files named by an identifier, in name order; other files are not activities.
    std::vector<std::string> activities() const override;
    std::string request(const Json& attributes, const Json& state) override;
    void update(const std::string& id, const Json& state, Completion done) override;
    void end(const std::string& id, Completion done) override;

    // The activity's stored form, {"attributes": …, "state": …}, for the widget that shows it;
    // absent when it has ended, its file cannot be read or is larger than any activity.
    std::optional<Json> read(const std::string& id) const;

private:
    std::optional<std::filesystem::path> fileOf(std::string_view id) const;

    std::filesystem::path folder_;
};

}  // namespace ventaro
