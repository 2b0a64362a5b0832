#pragma once

// The app's only client of the activity service, for the session Live Activity. Starting ends
// every older activity and requests the new one at once; updates and endings run one at a time,
// strictly in the order they were asked for, each after the one before has finished. An update
// goes to the activity current when it was asked for, even if that activity is ended later.
// Nothing here waits, reports or throws: a refused request or a Live Activity switched off just
// leaves no current activity, and later updates are dropped. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VentaroPlatform/ActivityService.h"
#include "VentaroShared/SessionActivityAttributes.h"

namespace ventaro {

class LiveActivityBridge {
public:
    explicit LiveActivityBridge(ActivityService& service);

    void start(const std::string& title, const SessionActivityAttributes::ContentState& state);
    void update(const SessionActivityAttributes::ContentState& state);
    // Forgets the current activity and queues the ending of every activity that exists now.
    void endAll();

private:
    using Work = std::function<void(ActivityService::Completion done)>;
    struct Chain {
        std::deque<Work> waiting;
        bool running = false;
        bool draining = false;
    };

    void enqueue(Work work);
    static void drain(const std::shared_ptr<Chain>& chain);

    ActivityService& service_;
    std::optional<std::string> current_;
    // Shared with the completions, so one that arrives after the bridge is gone does nothing.
    std::shared_ptr<Chain> chain_ = std::make_shared<Chain>();
};

}  // namespace ventaro
