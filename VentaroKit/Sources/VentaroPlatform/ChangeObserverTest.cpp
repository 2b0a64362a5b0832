/*
 * Checks when and how often a ChangeObserver judges. The fixture records the values of a small
 * observable object at each judgement, and the ManualClock holds posted work until runPosted, so a
 * test can look at the state between a change and its judgement. The last test repeats the burst
 * on the QtClock with the real event loop.
 */
#include "VentaroPlatform/ChangeObserver.h"

#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QObject>

#include "VentaroPlatform/ManualClock.h"
#include "VentaroPlatform/QtClock.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// An observable object with two single-value properties.
class Watched : public QObject {
    Q_OBJECT
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(int phase READ phase NOTIFY phaseChanged)

public:
    int status() const { return status_; }
    int phase() const { return phase_; }
    void setStatus(int value) {
        // An equal value emits nothing, so the observer never hears of it; this also lets a
        // judgement that writes a settled value come to an end.
        if (value == status_) return;
        status_ = value;
        emit statusChanged(value);
    }
    void setPhase(int value) {
        if (value == phase_) return;
        phase_ = value;
        emit phaseChanged();
    }

signals:
    void statusChanged(int status);
    void phaseChanged();

private:
    int status_ = 0;
    int phase_ = 0;
};

struct ChangeObserverTest : ::testing::Test {
    ManualClock clock;
    Watched watched;
    std::vector<std::pair<int, int>> judged;  // status and phase at each judgement
    // Optional so that a test can destroy the observer at a chosen moment, even from inside its
    // own judgement.
    std::optional<ChangeObserver> observer;

    void observe(std::function<void()> extra = {}) {
        // extra runs after the values are recorded, so a change it makes shows up only in the next
        // pair.
        observer.emplace(clock, [this, extra] {
            judged.emplace_back(watched.status(), watched.phase());
            if (extra) extra();
        });
        observer->watch(&watched, &Watched::statusChanged);
        observer->watch(&watched, &Watched::phaseChanged);
    }
};

// The burst 1, 5, 2 gives the single pair (2, 5): status 1 is overwritten before anything is
// judged.
TEST_F(ChangeObserverTest, JudgesABurstOnceLaterByTheValuesThen) {
    watched.setStatus(9);  // before watching: never judged
    observe();
    clock.runPosted();
    EXPECT_TRUE(judged.empty());

    watched.setStatus(1);
    watched.setPhase(5);
    watched.setStatus(2);
    EXPECT_TRUE(judged.empty());  // not while the changes are being made
    clock.runPosted();
    EXPECT_THAT(judged, ElementsAre(std::pair{2, 5}));

    watched.setStatus(3);
    clock.runPosted();
    EXPECT_THAT(judged, ElementsAre(std::pair{2, 5}, std::pair{3, 5}));
}

TEST_F(ChangeObserverTest, WritingAnEqualValueIsNoChange) {
    observe();
    watched.setStatus(0);
    clock.runPosted();
    EXPECT_TRUE(judged.empty());
}

// Judging status 1 sets it to 2, which posts a second judgement; that one finds 2 and changes
// nothing more. One runPosted runs both.
TEST_F(ChangeObserverTest, AChangeMadeWhileJudgingIsJudgedAfterwards) {
    observe([this] {
        if (watched.status() == 1) watched.setStatus(2);
    });
    watched.setStatus(1);
    clock.runPosted();
    EXPECT_THAT(judged, ElementsAre(std::pair{1, 0}, std::pair{2, 0}));
}

// The reset drops the judgement already posted and ends the signal connections, so the second
// change posts nothing either.
TEST_F(ChangeObserverTest, DestroyingTheObserverDropsAPostedJudgement) {
    observe();
    watched.setStatus(1);
    observer.reset();
    watched.setStatus(2);
    clock.runPosted();
    EXPECT_TRUE(judged.empty());
}

// The running function belongs to the Judgement, which the posted call keeps alive until judge
// returns. The later change to 2 finds no connection and adds no pair.
TEST_F(ChangeObserverTest, AJudgementMayDestroyItsObserver) {
    observe([this] { observer.reset(); });
    watched.setStatus(1);
    clock.runPosted();
    watched.setStatus(2);
    clock.runPosted();
    EXPECT_THAT(judged, ElementsAre(std::pair{1, 0}));
}

// The judgement posted before the object went still runs, so judge must not rely on the watched
// object being there; here it only counts.
TEST(ChangeObserver, OutlivesTheObjectItWatches) {
    ManualClock clock;
    int judgements = 0;
    ChangeObserver observer(clock, [&] { ++judgements; });
    {
        Watched watched;
        observer.watch(&watched, &Watched::statusChanged);
        watched.setStatus(1);
    }
    clock.runPosted();
    EXPECT_EQ(judgements, 1);
}

TEST(ChangeObserver, OnTheQtClockABurstIsJudgedOnceWhenTheEventLoopTurns) {
    QtClock clock;
    Watched watched;
    std::vector<int> judged;
    ChangeObserver observer(clock, [&] { judged.push_back(watched.status()); });
    observer.watch(&watched, &Watched::statusChanged);
    watched.setStatus(1);
    watched.setStatus(2);
    EXPECT_TRUE(judged.empty());
    QCoreApplication::processEvents();
    EXPECT_THAT(judged, ElementsAre(2));
}

}  // namespace
}  // namespace ventaro

#include "ChangeObserverTest.moc"
