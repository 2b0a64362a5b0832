/*
 * Keeps observers in a shared vector that handles refer to only weakly, each under a number that
 * is not reused, so a late cancel cannot hit another observer. Nothing here locks, so callers have
 * to keep adding, cancelling and notifying from overlapping across threads.
 */
#pragma once

// Callbacks registered through Subscription handles. Observers may add or cancel subscriptions
// while being notified; a handle that outlives its list does nothing when cancelled.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "VentaroStorage/Subscription.h"

namespace ventaro {

template <class... Args>
class ObserverList {
public:
    Subscription add(std::function<void(Args...)> observer) {
        const std::uint64_t id = nextID_++;
        entries_->push_back({id, std::move(observer)});
        return Subscription([weakEntries = std::weak_ptr<std::vector<Entry>>(entries_), id] {
            if (auto entries = weakEntries.lock())
                std::erase_if(*entries, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    void notify(Args... args) const {
        // Walks a copy, because an observer may change the list: one added meanwhile waits for the
        // next call, one cancelled meanwhile is skipped.
        const std::vector<Entry> current = *entries_;
        for (const Entry& entry : current) {
            const bool stillSubscribed = std::any_of(entries_->begin(), entries_->end(),
                                                     [&](const Entry& e) { return e.id == entry.id; });
            if (stillSubscribed) entry.observer(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> observer;
    };

    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    std::uint64_t nextID_ = 0;
};

}  // namespace ventaro
