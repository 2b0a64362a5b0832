// The TIRE test screen on the manual clock with the scripted trainer: the introduction, six breaths
// with their rests and haptics, a skipped rest, a test ended early, the save of a full test only,
// a failing save, and the history with its deletes.

#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/Haptics.h"
#include "Pneumora/App/ScreenServicesTestSupport.h"
#include "Pneumora/Tests/TIRETestScreenModel.h"
#include "Pneumora/Tests/TIRETestText.h"

namespace ventaro {
namespace tire_test_screen_model_test {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr double effort = 30;  // hPa below the ambient pressure while breathing in
constexpr auto medium = Haptic::mediumImpact;
constexpr auto success = Haptic::successNotification;

class TIRETestScreenTest : public ScreenServicesFixture {
protected:
    TIRETestScreenTest() {
        connectTrainer();
        model.setServices(&services);
        model.appear();
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void startAndZero() {
        model.start();
        ASSERT_EQ(model.view(), "zeroing");
        zero();
        ASSERT_EQ(model.view(), "running");
    }
    // One maximal breath of a second, then the release that ends it.
    void breathe() {
        // Readings are 0.02 s apart, so 50 make the second of effort and 20 make 0.4 s at ambient
        // pressure.
        send(ambient - effort, 50);
        send(ambient, 20);
    }
    // Skips the rest after every breath, so a full test is five of these and then a plain breathe,
    // whose end finishes the test.
    void breatheAndSkip(int breaths) {
        for (int i = 0; i < breaths; ++i) {
            breathe();
            model.skipRest();
        }
    }
    std::vector<Haptic> playedSince(std::size_t from) const {
        return {haptics.played.begin() + static_cast<std::ptrdiff_t>(from), haptics.played.end()};
    }
    // Reads through a fresh context instead of the one the model writes with.
    std::vector<std::shared_ptr<TIRERecord>> stored() { return context().freshContext()->fetch<TIRERecord>(); }
    QString rowText(int row, int role) {
        return model.history()->data(model.history()->index(row), role).toString();
    }
    // Writes past the model, so a single breath is enough: its SMIP is the record's total, and 50
    // is the peak that the rows show.
    void addRecord(double totalSMIP, double daysAgo) {
        const std::vector<TIRETest::Breath> breaths{{totalSMIP, 50, 2}};
        context().insert(std::make_shared<TIRERecord>(clock.now() - daysAgo * 86'400, breaths));
        context().save();
    }

    TIRETestScreenModel model;
};

TEST_F(TIRETestScreenTest, TheIntroductionTellsTheRestsAndWaitsForAStreamingTrainer) {
    EXPECT_EQ(model.view(), "intro");
    EXPECT_TRUE(model.instructions().endsWith("The rests get shorter: 60, 30, 15, 10, 5 seconds."));
    EXPECT_EQ(model.dialBoxes()[0].toMap().value("value"), "F");
    EXPECT_EQ(model.dialBoxes()[1].toMap().value("value"), "1");
    EXPECT_EQ(model.history()->count(), 0);
    EXPECT_EQ(model.history()->summary(), "");
    EXPECT_TRUE(model.canStart());

    trainer->disconnect();
    // The disconnect arrives as posted work, which has to run before canStart is read.
    clock.runPosted();
    EXPECT_FALSE(model.canStart());
    // Without a streaming trainer start returns early and no controller is made.
    model.start();
    EXPECT_EQ(model.view(), "intro");
}

TEST_F(TIRETestScreenTest, SixBreathsWithTheirRestsGiveACompleteTestThatIsSavedOnce) {
    model.start();
    EXPECT_EQ(model.view(), "zeroing");
    EXPECT_TRUE(model.isActive());
    EXPECT_TRUE(model.keepsAwake());
    // The step key is still empty while zeroing, so nothing has played.
    EXPECT_THAT(haptics.played, IsEmpty());
    zero();
    EXPECT_EQ(model.stepTitle(), "Breath 1 of 6");
    EXPECT_EQ(model.stepInstruction(), "Empty your lungs, then breathe in with full power and keep pulling");
    EXPECT_THAT(haptics.played, ElementsAre(medium));  // ready0
    EXPECT_THAT(model.breathRows(), IsEmpty());

    send(ambient - effort, 50);
    EXPECT_EQ(model.stepInstruction(), "Keep pulling!");
    EXPECT_TRUE(model.showsLiveValues());
    // 30 hPa are 30.59 cmH₂O, shown as 31. The 50 readings span 49 intervals of 0.02 s, and 30.59
    // over 0.98 s gives 29.98, shown as 30.
    EXPECT_EQ(model.liveValues(), "SMIP 30 cmH₂O·s   peak 31 cmH₂O");
    EXPECT_EQ(model.liveValuesSpoken(), "SMIP 30, peak 31 centimeters of water");
    send(ambient, 20);
    EXPECT_EQ(model.stepTitle(), "Rest before breath 2");
    EXPECT_TRUE(model.showsRest());
    EXPECT_EQ(model.restLeft(), "1:00");
    EXPECT_EQ(model.restLeftSpoken(), "1 minute");
    ASSERT_THAT(model.breathRows(), SizeIs(1));
    EXPECT_EQ(model.breathRows()[0].toMap().value("number"), "1");
    EXPECT_EQ(model.breathRows()[0].toMap().value("peakSpoken"), "peak 31 centimeters of water");
    EXPECT_THAT(haptics.played, ElementsAre(medium, medium, medium));  // breathing0, resting0

    // The rest runs out on the readings' times, never below 0:00.
    send(ambient, 2950);
    // 2970 readings, 59.4 s, have passed since the release. The rest began within the first 0.4 s
    // of them, so between 0.6 and 1 s is left, which still reads as a full second.
    EXPECT_EQ(model.restLeft(), "0:01");
    // Another second takes the rest past its end, and the next breath's ready step plays the
    // fourth haptic.
    send(ambient, 50);
    EXPECT_EQ(model.stepTitle(), "Breath 2 of 6");
    EXPECT_EQ(haptics.played.size(), 4u);

    // Breaths 2 to 5 with their rests skipped. The sixth has no rest after it and finishes the
    // test.
    breatheAndSkip(4);
    breathe();
    EXPECT_EQ(model.view(), "finished");
    EXPECT_FALSE(model.isActive());
    EXPECT_FALSE(model.keepsAwake());
    // Either order will do: the success comes with the phase change, the medium one with whichever
    // signal first finds the step key empty.
    EXPECT_THAT(playedSince(haptics.played.size() - 2), ::testing::UnorderedElementsAre(medium, success));
    EXPECT_EQ(model.totalLabel(), "Total SMIP");
    EXPECT_TRUE(model.isComplete());
    EXPECT_THAT(model.breathRows(), SizeIs(6));
    EXPECT_EQ(model.saveLabel(), "Save result");
    EXPECT_TRUE(model.canSave());

    // Moves the clock on from the end of the test, so the date checked below can only be that of
    // the save.
    clock.advance(3);
    model.save();
    EXPECT_EQ(model.saveLabel(), "Saved");
    EXPECT_FALSE(model.canSave());
    // The second call stops at canSave, so there is still one record.
    model.save();
    const auto records = stored();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0]->date(), clock.now());
    EXPECT_EQ(records[0]->breaths(), model.controller()->test().breaths());

    model.done();
    EXPECT_EQ(model.view(), "intro");
    EXPECT_TRUE(model.isSaved());  // until the next start
    // Nobody reloads the history here: the save's own signal brought the record in.
    ASSERT_EQ(model.history()->count(), 1);
    EXPECT_EQ(model.history()->summary(),
              "1 tests, latest " + QString::number(records[0]->totalSMIP(), 'f', 0) + ", best " +
                  QString::number(records[0]->totalSMIP(), 'f', 0));
}

TEST_F(TIRETestScreenTest, SkippingTheRestAfterBreathTwoGoesToBreathThree) {
    startAndZero();
    // Completes breath 1 and skips its rest, so the breath that follows is the second.
    breatheAndSkip(1);
    breathe();
    EXPECT_EQ(model.stepTitle(), "Rest before breath 3");
    model.skipRest();
    EXPECT_EQ(model.stepTitle(), "Breath 3 of 6");
    EXPECT_FALSE(model.showsRest());
}

TEST_F(TIRETestScreenTest, ABreathTooShortIsDiscardedButStillPlaysAHaptic) {
    startAndZero();
    const std::size_t before = haptics.played.size();
    send(ambient - effort, 10);  // 0.2 s
    send(ambient, 20);
    EXPECT_EQ(model.stepTitle(), "Breath 1 of 6");
    EXPECT_THAT(model.breathRows(), IsEmpty());
    // The key goes to the breathing step and back to the same ready step. Each change plays,
    // though no breath was counted.
    EXPECT_THAT(playedSince(before), ElementsAre(medium, medium));  // breathing0, ready0 again
}

TEST_F(TIRETestScreenTest, ATestEndedAfterOneBreathCannotBeSaved) {
    startAndZero();
    breathe();
    const std::size_t before = haptics.played.size();
    // Stopped during the rest after breath 1. With one breath completed the test ends as finished
    // and keeps its result.
    model.stop();
    EXPECT_EQ(model.view(), "finished");
    // The medium haptic comes from the step key turning empty, the success one from the finished
    // phase.
    EXPECT_THAT(playedSince(before), ::testing::UnorderedElementsAre(medium, success));
    EXPECT_EQ(model.totalLabel(), "Total SMIP of 1 breaths (test ended early)");
    // One row only, as comparing the last breath with the first takes two breaths.
    ASSERT_THAT(model.summaryRows(), SizeIs(1));
    EXPECT_EQ(model.summaryRows()[0].toMap().value("label"), "Strongest breath-in");
    EXPECT_EQ(model.summaryRows()[0].toMap().value("value"), "31 cmH₂O");
    EXPECT_FALSE(model.isComplete());
    EXPECT_FALSE(model.canSave());
    model.save();
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(TIRETestScreenTest, EndingBeforeTheFirstBreathOrCancellingTheZeroingReturnsToTheIntroduction) {
    model.start();
    // Five readings are too few to end the zeroing, so the stop meets it halfway.
    send(ambient, 5);
    model.stop();
    EXPECT_EQ(model.view(), "intro");
    EXPECT_EQ(model.controller(), nullptr);
    // Cancelling takes the step key from empty to empty, so no haptic is due.
    EXPECT_THAT(haptics.played, IsEmpty());

    startAndZero();
    // Leaves breath 1 open. No breath is completed, so the stop ends in idle and the model drops
    // the controller.
    send(ambient - effort, 5);
    model.stop();
    EXPECT_EQ(model.view(), "intro");
    EXPECT_FALSE(model.keepsAwake());
    EXPECT_THAT(haptics.played, ElementsAre(medium, medium, medium));  // ready0, breathing0, stopped
}

TEST_F(TIRETestScreenTest, LeavingTheScreenStopsTheTestAsEndTestWould) {
    startAndZero();
    breathe();
    model.disappear();
    EXPECT_EQ(model.view(), "finished");
    EXPECT_EQ(idleTimer.calls.back(), false);
    int delivered = 0;
    // The reading still gets through after the stop: leaving ends the test, not the trainer's
    // stream.
    trainer->setOnReading([&](const PressureReading&) { ++delivered; });
    send(ambient);
    EXPECT_EQ(delivered, 1);
}

TEST_F(TIRETestScreenTest, NoHapticsWhileTheSettingIsOff) {
    Haptics::setEnabled(false);
    startAndZero();
    // The whole test runs as usual to its end, so both kinds of haptic would have been due.
    breatheAndSkip(5);
    breathe();
    EXPECT_EQ(model.view(), "finished");
    EXPECT_THAT(haptics.played, IsEmpty());
}

TEST_F(TIRETestScreenTest, AFailedSaveIsShownAndTheButtonStays) {
    startAndZero();
    breatheAndSkip(5);
    breathe();
    refuse("TIRERecord");
    model.save();
    EXPECT_EQ(model.saveLabel(), "Save result");
    EXPECT_TRUE(model.canSave());
    EXPECT_TRUE(model.saveError().startsWith("Could not save: ")) << model.saveError().toStdString();
    // A record left pending would be stored along with the one from the next attempt, making two.
    EXPECT_FALSE(context().hasChanges());
    allow();
    // The retry makes a new record and replaces the error text with an empty one.
    model.save();
    EXPECT_EQ(model.saveError(), "");
    EXPECT_THAT(stored(), SizeIs(1));
}

TEST_F(TIRETestScreenTest, TheHistoryListsTheNewestFirstAndDeletesAtOnce) {
    addRecord(120, 3);
    addRecord(150, 2);
    addRecord(140, 1);
    TIREHistoryModel& tests = *model.history();
    ASSERT_EQ(tests.count(), 3);
    EXPECT_EQ(tests.summary(), "3 tests, latest 140, best 150");
    EXPECT_TRUE(rowText(0, TIREHistoryModel::valuesRole).startsWith("140 cmH₂O·s, peak 50 cmH₂O"));
    EXPECT_TRUE(rowText(1, TIREHistoryModel::valuesRole).startsWith("150"));
    EXPECT_TRUE(rowText(2, TIREHistoryModel::valuesRole).startsWith("120"));
    const QList<QPointF> points = tests.points();
    ASSERT_THAT(points, SizeIs(3));
    EXPECT_EQ(points.front().y(), 120);
    EXPECT_EQ(points.back().y(), 140);
    // The margin puts the first and last points strictly inside the range, not on its edges.
    EXPECT_LT(tests.xDomain().lower, points.front().x());
    EXPECT_GT(tests.xDomain().upper, points.back().x());

    refuse("TIRERecord", "DELETE");
    tests.remove(1);
    EXPECT_TRUE(tests.deleteError().startsWith("Could not delete: "));
    // Nothing was committed, so no saved signal came and the rows stay as they were.
    EXPECT_EQ(tests.count(), 3);
    EXPECT_FALSE(context().hasChanges());
    allow();

    tests.remove(1);  // 150, as shown
    EXPECT_EQ(tests.deleteError(), "");
    EXPECT_EQ(tests.summary(), "2 tests, latest 140, best 140");
    // The rows move up after each delete, so the first call removes 140 and the second 120.
    tests.remove(0);
    tests.remove(0);
    EXPECT_EQ(tests.count(), 0);
    EXPECT_THAT(stored(), IsEmpty());
}

// Date labels stand on whole days from the first test, so no two of them read the same date.
TEST_F(TIRETestScreenTest, TheChartsDateLabelsAreDistinctDays) {
    // The bounds leave the choice of tick step to the axis and fix only how few or many labels a
    // span may get.
    struct Case {
        std::vector<double> daysAgo;
        int fewest;
        int most;
    };
    // The range runs from the first test to half a day or more after the last. One test gives 0 to
    // 0.5 days and so one label; tests 3, 2 and 1 days ago give 0 to 2.5 and so at most days 0, 1
    // and 2.
    for (const Case& c : std::vector<Case>{{{1}, 1, 1}, {{1.5, 1}, 1, 2}, {{3, 2, 1}, 2, 3}, {{20, 1}, 2, 5}}) {
        SCOPED_TRACE(c.daysAgo.size());
        // Each case starts from an empty history, or the tests of the case before would widen its
        // range.
        for (const auto& record : context().fetch<TIRERecord>()) context().remove(record);
        context().save();
        for (const double ago : c.daysAgo) addRecord(100, ago);
        const QVariantList labels = model.history()->xLabels();
        std::set<QString> texts;
        for (const QVariant& label : labels) texts.insert(label.toMap().value(QStringLiteral("text")).toString());
        // A set keeps equal texts once, so the sizes match only if no date appears twice.
        EXPECT_EQ(texts.size(), static_cast<std::size_t>(labels.size()));
        EXPECT_GE(labels.size(), c.fewest);
        EXPECT_LE(labels.size(), c.most);
    }
}

TEST(TIRETestText, InstructionsFollowTheRests) {
    // 45.9 shows that the seconds are cut off, not rounded.
    const std::vector<double> rests{45.9, 20};
    EXPECT_TRUE(TIRETestText::instructions(rests).ends_with("The rests get shorter: 45, 20 seconds."));
}

TEST(TIRETestText, SummaryShowsTheEnduranceFromTwoBreathsOn) {
    TIRETest test;
    // Two breaths in of 100 and 85 cmH₂O·s: a second of pressure each, held steady.
    const auto breathe = [&](double cmH2O, double& time) {
        // The test takes hPa relative to the ambient pressure, negative while breathing in.
        const double hPa = cmH2O / 1.01974428892;
        // 51 readings span 50 intervals of 0.02 s, exactly one second, so a steady 100 cmH₂O gives
        // about 100 cmH₂O·s. `time` is a reference, so the second breath carries on where the
        // first ended.
        for (int i = 0; i <= 50; ++i, time += 0.02) test.update(-hPa, time);
        for (int i = 0; i < 20; ++i, time += 0.02) test.update(0, time);
        // Without the skip the second breath would fall into the rest.
        test.skipRest();
    };
    double time = 0;
    breathe(100, time);
    breathe(85, time);
    const auto rows = TIRETestText::summary(test);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].first, "Last breath against first");
    const double ratio = test.breaths()[1].smip / test.breaths()[0].smip;
    // The expected text is made from the measured ratio, so this checks the format alone. The line
    // below checks the ratio itself, 85 against 100.
    EXPECT_EQ(rows[1].second, std::to_string(static_cast<int>(std::lround(ratio * 100))) + "%");
    EXPECT_NEAR(ratio, 0.85, 0.01);
}

TEST(TIRETestText, CountdownsAndTotals) {
    EXPECT_EQ(TIRETestText::countdown(60), "1:00");
    EXPECT_EQ(TIRETestText::countdown(5), "0:05");
    EXPECT_EQ(TIRETestText::total(452.4), "452 cmH₂O·s");
    EXPECT_EQ(TIRETestText::totalSpoken(452.4), "452 centimeters of water seconds");
    // A total that is not a number shows as a dash and keeps its unit.
    EXPECT_EQ(TIRETestText::total(NAN), "– cmH₂O·s");
    EXPECT_EQ(TIRETestText::historySummary(std::vector<double>{}), "");
}

}  // namespace
}  // namespace ventaro
