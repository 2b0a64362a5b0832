/*
 * Drives the feed with scripted pressures, one every 0.02 s, counts the zeroings and collects the
 * samples it reports. The expected values come from a flow model built separately on the same
 * ambient pressure. Steady readings end the zeroing at the tenth, unsteady ones at the sixtieth,
 * and the tests send their readings in those amounts.
 */
#include "VentaroSessions/SampleFeed.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "VentaroCore/FlowModel.h"
#include "VentaroCore/TIRETest.h"
#include "VentaroCore/Zeroing.h"
#include "VentaroSessions/TrainingControllerTestSupport.h"

namespace ventaro {
namespace sample_feed_test {

using namespace fixtures;

class SampleFeedTest : public TrainingControllerFixture {
protected:
    SampleFeedTest() { connectTrainer(); }

    void start(SampleFeed& feed) {
        feed.start([this] { ++zeroed; }, [this](const BreathSample& sample) { samples.push_back(sample); });
    }
    // The model the feed builds on a zero of the scripted trainer's ambient pressure.
    FlowModel model(DialSetting dial) const {
        // Ten equal readings end a zeroing, so `found` holds a result after the loop.
        Zeroing zeroing = Zeroing::forSession();
        std::optional<Zeroing::Result> found;
        for (int i = 0; i < 10; ++i) found = zeroing.push(ambient);
        return FlowModel(trainer->protocolVersion(), trainer->deviceName(), found->zero, std::move(dial));
    }

    int zeroed = 0;
    std::vector<BreathSample> samples;
};

TEST_F(SampleFeedTest, TheReadingThatEndsTheZeroingIsTimeZero) {
    SampleFeed feed(*trainer, {"A", "1"});
    EXPECT_EQ(feed.dial(), (DialSetting{"A", "1"}));
    start(feed);
    send(ambient, 9);
    EXPECT_EQ(zeroed, 0);
    send(ambient);
    EXPECT_EQ(zeroed, 1);
    EXPECT_TRUE(samples.empty());

    send(ambient - 20);
    send(ambient + 15, 2);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(zeroed, 1);
    const FlowModel flow = model({"A", "1"});
    EXPECT_NE(flow.flow(ambient - 20), model({"F", "6"}).flow(ambient - 20));  // the feed's own dials
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(i);
        const double pressure = i == 0 ? ambient - 20 : ambient + 15;
        // The zeroing reading is time 0, so the first sample falls at 0.02 s and the third at 0.06
        // s.
        const BreathSample expected = flow.sample(pressure, 0.02 * static_cast<double>(i + 1));
        EXPECT_NEAR(samples[i].time, expected.time, 1e-6);
        EXPECT_NEAR(samples[i].pressure, expected.pressure, 1e-9);
        EXPECT_EQ(samples[i].flow, expected.flow);
        EXPECT_NEAR(samples[i].power, expected.power, 1e-9);
    }
    EXPECT_GT(samples[0].flow, 0);  // breathing in
    EXPECT_LT(samples[1].flow, 0);
}

TEST_F(SampleFeedTest, AnUnsettledPressureIsZeroedByTheSixtiethReading) {
    SampleFeed feed(*trainer, TIRETest::dial());
    start(feed);
    // The loop sends 58 readings and the next makes 59. The sixtieth balances 30 readings above
    // ambient with 30 below, so their mean is ambient itself.
    for (int i = 0; i < 29; ++i) {
        send(ambient + 1);
        send(ambient - 1);
    }
    send(ambient + 1);
    EXPECT_EQ(zeroed, 0);
    send(ambient - 1);
    EXPECT_EQ(zeroed, 1);
    send(ambient);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_NEAR(samples[0].pressure, 0, 0.1);  // the window's mean
}

TEST_F(SampleFeedTest, StartingAgainZeroesAgainFromANewOrigin) {
    SampleFeed feed(*trainer, TIRETest::dial());
    start(feed);
    zero();
    send(ambient, 50);
    ASSERT_EQ(samples.size(), 50u);
    EXPECT_NEAR(samples.back().time, 1.0, 1e-6);

    samples.clear();
    start(feed);
    // The second run sees a different steady pressure. A zero kept from the first run would put
    // the sample's pressure about 2 away from 0, and a kept origin its time beyond 1 s.
    send(ambient + 2, 9);
    EXPECT_TRUE(samples.empty());
    send(ambient + 2);
    EXPECT_EQ(zeroed, 2);
    send(ambient + 2);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_NEAR(samples[0].time, 0.02, 1e-6);
    EXPECT_NEAR(samples[0].pressure, 0, 1e-6);  // the new zero
}

TEST_F(SampleFeedTest, ReadingsAfterTheFeedIsGoneAreDropped) {
    auto feed = std::make_unique<SampleFeed>(*trainer, TIRETest::dial());
    start(*feed);
    zero();
    // Destroying the feed frees its run, so the installed callback's weak pointer no longer locks.
    feed.reset();
    send(ambient, 5);  // the trainer still holds the callback
    EXPECT_TRUE(samples.empty());
}

}  // namespace
}  // namespace ventaro
