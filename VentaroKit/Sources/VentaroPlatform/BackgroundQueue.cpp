#include "VentaroPlatform/BackgroundQueue.h"

#include <utility>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace ventaro {

void BackgroundQueue::run(Work work) {
    pending_.push_back(std::move(work));
    startNext();
}

void BackgroundQueue::startNext() {
    if (running_ || pending_.empty()) return;
    running_ = true;
    Work work = std::move(pending_.front());
    pending_.pop_front();
    QThreadPool::globalInstance()->start([queue = QPointer<BackgroundQueue>(this), work = std::move(work)] {
        Continuation rest = work();
        // The application object lives on the queue's thread for as long as anything runs; the
        // queue itself may be gone by the time the result arrives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [queue, rest = std::move(rest)] {
                if (BackgroundQueue* owner = queue.data()) {
                    owner->running_ = false;
                } else {
                    return;
                }
                if (rest) rest();
                // What was left to do may have ended the queue's owner.
                if (BackgroundQueue* alive = queue.data()) alive->startNext();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace ventaro
