/*
 * Logs calls in order and queues the completions of updates and ends, which releaseNext() runs one
 * at a time, oldest first. A request is answered immediately with a numbered id.
 */
#include "VentaroPlatform/ScriptedActivityService.h"

#include <algorithm>
#include <stdexcept>

namespace ventaro {

bool ScriptedActivityService::releaseNext() {
    if (held_.empty()) return false;
    // Taken off the queue before it runs, so the completion may itself queue more work.
    Held next = std::move(held_.front());
    held_.pop_front();
    // Only an end carries an id; it leaves the list before its completion looks.
    if (next.ending) std::erase(live_, *next.ending);
    next.done();
    return true;
}

std::string ScriptedActivityService::request(const Json& attributes, const Json& state) {
    // A refused request is not recorded and uses up no id.
    if (refusesRequests) throw std::runtime_error("The activity was refused.");
    std::string id = "activity-" + std::to_string(nextID_++);
    calls.push_back({Call::Kind::request, id, state});
    requestedAttributes.push_back(attributes);
    live_.push_back(id);
    return id;
}

void ScriptedActivityService::update(const std::string& id, const Json& state, Completion done) {
    calls.push_back({Call::Kind::update, id, state});
    held_.push_back({std::nullopt, std::move(done)});
}

void ScriptedActivityService::end(const std::string& id, Completion done) {
    calls.push_back({Call::Kind::end, id, Json()});
    held_.push_back({id, std::move(done)});
}

}  // namespace ventaro
