#include "Pneumora/App/LiveActivityBridge.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace ventaro {
namespace {

void endEach(ActivityService& service, std::shared_ptr<const std::vector<std::string>> ids, std::size_t next,
             ActivityService::Completion done) {
    if (next == ids->size()) {
        done();
        return;
    }
    const std::string& id = (*ids)[next];
    service.end(id, [&service, ids = std::move(ids), next, done = std::move(done)]() mutable {
        endEach(service, std::move(ids), next + 1, std::move(done));
    });
}

}  // namespace

LiveActivityBridge::LiveActivityBridge(ActivityService& service) : service_(service) {}

void LiveActivityBridge::start(const std::string& title, const SessionActivityAttributes::ContentState& state) {
    endAll();
    if (!service_.areActivitiesEnabled()) return;
    try {
        // Not queued: the list that endAll() took cannot hold the new activity.
        current_ = service_.request(SessionActivityAttributes{title}.toJson(), state.toJson());
    } catch (const std::runtime_error&) {  // refused, or a state that cannot be written
    }
}

void LiveActivityBridge::update(const SessionActivityAttributes::ContentState& state) {
    if (!current_) return;
    const auto content = json::encodeOrAbsent([&] { return state.toJson(); });
    if (!content) return;
    enqueue([&service = service_, id = *current_, content = *content](ActivityService::Completion done) {
        service.update(id, content, std::move(done));
    });
}

void LiveActivityBridge::endAll() {
    auto ids = std::make_shared<const std::vector<std::string>>(service_.activities());
    current_.reset();
    if (ids->empty()) return;
    enqueue([&service = service_, ids = std::move(ids)](ActivityService::Completion done) {
        endEach(service, ids, 0, std::move(done));
    });
}

void LiveActivityBridge::enqueue(Work work) {
    chain_->waiting.push_back(std::move(work));
    drain(chain_);
}

void LiveActivityBridge::drain(const std::shared_ptr<Chain>& chain) {
    // A piece that finishes at once is followed by the next one here, not from inside it.
    if (chain->draining) return;
    chain->draining = true;
    while (!chain->running && !chain->waiting.empty()) {
        Work work = std::move(chain->waiting.front());
        chain->waiting.pop_front();
        chain->running = true;
        // Once only, so a piece cannot let two others run side by side.
        work([weak = std::weak_ptr<Chain>(chain), finished = std::make_shared<bool>(false)] {
            if (std::exchange(*finished, true)) return;
            if (const auto owner = weak.lock()) {
                owner->running = false;
                drain(owner);
            }
        });
    }
    chain->draining = false;
}

}  // namespace ventaro
