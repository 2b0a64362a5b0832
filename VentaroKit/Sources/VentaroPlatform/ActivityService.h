#pragma once

// The system's Live Activities of the app: what the lock screen shows while a session runs. The
// app requests, updates and ends them; the widget draws them. Attributes and content state travel
// as JSON, so this layer does not know what a session shows. FileActivityService is the desktop
// backend, ScriptedActivityService the one for tests. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "VentaroCore/Json.h"

namespace ventaro {

class ActivityService {
public:
    using Completion = std::function<void()>;

    virtual ~ActivityService() = default;

    // Whether the user allows Live Activities for the app.
    virtual bool areActivitiesEnabled() const = 0;
    // Every activity of the app that exists, in the service's order.
    virtual std::vector<std::string> activities() const = 0;
    // Starts an activity at once and gives its identifier; throws std::runtime_error when refused.
    virtual std::string request(const Json& attributes, const Json& state) = 0;
    // Both call `done` exactly once, now or later, and never throw; an activity that no longer
    // exists is left alone. Ending dismisses the activity at once.
    virtual void update(const std::string& id, const Json& state, Completion done) = 0;
    virtual void end(const std::string& id, Completion done) = 0;
};

}  // namespace ventaro
