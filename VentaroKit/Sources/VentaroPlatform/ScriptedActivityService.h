#pragma once

// An activity service for tests: it records every call, and holds the completions of updates and
// ends until the test releases them, so a test decides when each piece of work finishes. An
// activity leaves the list when its end is released.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "VentaroPlatform/ActivityService.h"

namespace ventaro {

class ScriptedActivityService final : public ActivityService {
public:
    struct Call {
        enum class Kind { request, update, end };
        Kind kind;
        std::string id;
        Json state;  // the requested or updated content; null for an end
        friend bool operator==(const Call&, const Call&) = default;
    };

    bool enabled = true;
    bool refusesRequests = false;
    std::vector<Call> calls;
    std::vector<Json> requestedAttributes;  // in request order

    // An activity left from an earlier run.
    void addExisting(std::string id) { live_.push_back(std::move(id)); }
    // Finishes the oldest held update or end; false when none is held.
    bool releaseNext();
    std::size_t heldCount() const { return held_.size(); }

    bool areActivitiesEnabled() const override { return enabled; }
    std::vector<std::string> activities() const override { return live_; }
    std::string request(const Json& attributes, const Json& state) override;
    void update(const std::string& id, const Json& state, Completion done) override;
    void end(const std::string& id, Completion done) override;

private:
    struct Held {
        std::optional<std::string> ending;
        Completion done;
    };

    std::vector<std::string> live_;
    std::deque<Held> held_;
    int nextID_ = 1;
};

}  // namespace ventaro
