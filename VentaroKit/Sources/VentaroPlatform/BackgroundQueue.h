#pragma once

// Work that would stall the screens (decoding, encoding, merging a long history), run one piece
// at a time on the shared thread pool. Each piece returns what is left to do on the queue's own
// thread, which runs before the next piece starts, so pieces see each other's results in order.
// Destroying the queue drops the pieces that have not started; one that is running finishes on
// its worker and what it returns is dropped unrun.

#include <deque>
#include <functional>

#include <QObject>

namespace ventaro {

class BackgroundQueue final : public QObject {
    Q_OBJECT

public:
    using Continuation = std::function<void()>;
    // Runs on a worker thread; must not throw.
    using Work = std::function<Continuation()>;

    explicit BackgroundQueue(QObject* parent = nullptr) : QObject(parent) {}

    void run(Work work);
    // Nothing waiting and nothing running.
    bool isIdle() const { return !running_ && pending_.empty(); }

private:
    void startNext();

    std::deque<Work> pending_;
    bool running_ = false;
};

}  // namespace ventaro
