#pragma once

// The event loop that the avahi client library runs on: its file watches and timeouts become
// socket notifiers and timers of the Qt event loop of the thread that creates this object, so
// every callback of the library runs there.

#include <avahi-common/watch.h>

namespace ventaro {

class AvahiQtPoll {
public:
    AvahiQtPoll();
    AvahiQtPoll(const AvahiQtPoll&) = delete;
    AvahiQtPoll& operator=(const AvahiQtPoll&) = delete;

    // Valid for the life of this object; every watch and timeout made through it must be freed
    // before it goes (the library does so when its client is freed).
    const AvahiPoll* poll() const { return &poll_; }

private:
    AvahiPoll poll_;
};

}  // namespace ventaro
