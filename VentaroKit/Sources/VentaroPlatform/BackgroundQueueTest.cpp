/*
 * Runs real pieces on the global thread pool while the test thread turns the event loop, without
 * which no continuation would run and no second piece would start. What the workers touch is
 * atomic; plain variables are written only by continuations, on the test's own thread.
 */
#include "VentaroPlatform/BackgroundQueue.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <QThread>
#include <gmock/gmock.h>

#include "VentaroPlatform/EventLoopTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

TEST(BackgroundQueueTest, PiecesRunOffThisThreadOneAtATimeAndFinishHereInOrder) {
    BackgroundQueue queue;
    std::vector<int> finished;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> onThisThread{false};
    for (int piece = 0; piece < 4; ++piece) {
        queue.run([&, piece]() -> BackgroundQueue::Continuation {
            // fetch_add returns the count before this piece: 0 when it is alone, 1 when another is
            // still inside. The sleep below keeps each piece inside long enough for an overlap to
            // show.
            if (running.fetch_add(1) != 0) overlapped = true;
            if (QThread::currentThread() == queue.thread()) onThisThread = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            running.fetch_sub(1);
            return [&, piece] {
                EXPECT_EQ(QThread::currentThread(), queue.thread());
                finished.push_back(piece);
            };
        });
    }
    // Holds even if the first piece is already done on its worker: the queue learns of that only
    // through a call posted to this thread, which has not turned its event loop yet.
    EXPECT_FALSE(queue.isIdle());
    ASSERT_TRUE(test::spinUntil([&] { return queue.isIdle(); }));
    EXPECT_THAT(finished, ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(onThisThread);
}

TEST(BackgroundQueueTest, AQueueThatGoesDropsWhatIsLeft) {
    std::atomic<int> started{0};
    bool continued = false;
    std::atomic<bool> release{false};
    {
        BackgroundQueue queue;
        for (int piece = 0; piece < 2; ++piece) {
            queue.run([&]() -> BackgroundQueue::Continuation {
                ++started;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return [&] { continued = true; };
            });
        }
        // Makes sure the queue is destroyed while the first piece is inside its loop and the
        // second still waits.
        ASSERT_TRUE(test::spinUntil([&] { return started == 1; }));
    }
    // Let go only after the queue is gone, so the finished piece finds a null QPointer: its
    // continuation is dropped and the second piece never starts.
    release = true;
    test::spinBriefly();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(continued);
}

}  // namespace
}  // namespace ventaro
