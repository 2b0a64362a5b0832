/*
 * Tests the wording derived from a training result, and the way a shown result becomes a record in
 * the store file. The save tests drive one model over a real file and read the outcome back
 * through newly opened containers, so only committed records count. SQL triggers added to that
 * file make inserts or deletes fail on demand. A manual clock dates the records, while the date
 * inside the result decides whether the automatic save runs. After each failure the tests also
 * check that the context holds no pending change.
 */
#include "Pneumora/Training/TrainingResultModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Training/TrainingResultSummary.h"
#include "VentaroCore/ExerciseCatalog.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace training_result_model_test {

using Figure = TrainingResultSummary::Figure;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The fixture's clock starts 2 later than this, so a record dated by the clock can be told from
// one dated by the result.
constexpr Date finished{800'000'000};

// Several values carry more digits than the screen shows, so the tests can tell stored values from
// rounded text: 98.06 is stored as it is but shown as 100 cmH₂O. Perfusion stays unset, so a saved
// record must come back without it.
TrainingResult scoredResult() {
    TrainingResult result;
    result.exercise = ExerciseCatalog::recoveryBreathing();
    result.level = TrainingLevel::intermediate;
    result.dial = DialSetting{"C", "4"};
    result.totalTime = 301.4;
    result.compliance = 0.82;
    result.personalBest = 95;
    result.breathCount = 24;
    result.maxInhalePressure = 98.06;
    result.averagePower = 1.234;
    result.score = 88;
    result.averageWork = 1.26;
    result.targetWork = 1.5;
    result.date = finished;
    result.breaths = {BreathEntry{BreathEntry::Direction::breathIn, 1, 2, 1.5, -40, 1.2, 0.8}};
    result.sessionTrace = SessionTrace{0.1, {{0, 0, 0}, {0.5, -12.5, 0.25}}};
    result.heartRate = VitalTrace({{0, 70}, {30, 64}});
    result.oxygen = VitalTrace({{0, 98}, {30, 97}});
    result.phases = {SessionPhase{0, 30, "BREATHE IN", Exercise::Ventilation::normal, Exercise::Direction::in, 1}};
    return result;
}

// Has neither score nor compliance, which leads the header to its timer branch, and no average
// power, which drops that figure. The time of 59.6 must round up to 1:00.
TrainingResult timerResult() {
    TrainingResult result;
    result.exercise = ExerciseCatalog::recoveryBreathing();
    result.totalTime = 59.6;
    result.maxInhalePressure = 0;
    result.date = finished;
    return result;
}

TEST(TrainingResultSummary, HeaderFollowsTheScoreThenTheComplianceThenTheTimer) {
    TrainingResult result = scoredResult();
    // The neighbouring scores 95 and 94, 70 and 69, and 50 and 49 pin both sides of each grade
    // boundary. The result also has a compliance of 0.82 throughout, so the loop shows that the
    // score takes precedence.
    const struct {
        int score;
        const char* grade;
    } grades[] = {{95, "Perfect"}, {94, "Good"}, {70, "Good"}, {69, "Fair"}, {50, "Fair"}, {49, "Poor"}};
    for (const auto& [score, grade] : grades) {
        result.score = score;
        EXPECT_EQ(TrainingResultSummary::header(result).title, grade) << score;
    }
    // The loop leaves the score at 49, which the subtitle below relies on.
    auto header = TrainingResultSummary::header(result);
    EXPECT_EQ(header.subtitle, "Score 49 of 100");
    EXPECT_EQ(header.workLine, "Average breath-in work 1.3 J, target 1.5 J");
    // One work value alone is not enough: without the target the whole line goes, not just its
    // second half.
    result.targetWork.reset();
    EXPECT_EQ(TrainingResultSummary::header(result).workLine, "");

    result.score.reset();
    result.compliance = 0.95;
    header = TrainingResultSummary::header(result);
    EXPECT_EQ(header.title, "Perfect");
    EXPECT_EQ(header.subtitle, "95% of the time on pattern");
    // Rounding applies to the text alone: 74.9 reads as 75%, while the grade comes from the result
    // itself and is still Fair.
    result.compliance = 0.749;
    header = TrainingResultSummary::header(result);
    EXPECT_EQ(header.title, "Fair");
    EXPECT_EQ(header.subtitle, "75% of the time on pattern");

    header = TrainingResultSummary::header(timerResult());
    EXPECT_EQ(header.title, "Done");
    EXPECT_EQ(header.subtitle, "Ran on the timer without the trainer, so nothing was scored.");
    EXPECT_TRUE(header.timerOnly);
}

// An unmeasured power removes its figure instead of showing a dash, so the timer session has three
// figures and the scored one four.
TEST(TrainingResultSummary, FiguresShowPowerOnlyWhenMeasured) {
    EXPECT_THAT(TrainingResultSummary::figures(scoredResult()),
                ElementsAre(Figure{"Time", "5:01"}, Figure{"Breaths", "24"},
                            Figure{"Strongest breath-in", "100 cmH₂O"}, Figure{"Average power", "1.23"}));
    EXPECT_THAT(TrainingResultSummary::figures(timerResult()),
                ElementsAre(Figure{"Time", "1:00"}, Figure{"Breaths", "0"}, Figure{"Strongest breath-in", "0 cmH₂O"}));
}

// The model over a store file that a second connection can change behind its back.
class TrainingResultSave : public ::testing::Test {
protected:
    // The history is set before any result, so setResult() in the tests saves straight away.
    TrainingResultSave() { model.setHistory(&history); }

    std::vector<std::shared_ptr<TrainingRecord>> stored() {
        // A fresh context reads what the file holds, not what the model's context keeps.
        return openStore().mainContext().fetch<TrainingRecord>();
    }
    ModelContainer openStore() { return test::openStore(file); }
    void execute(const char* sql) { test::execute(file, sql); }

    // Declaration order matters: the folder must exist before the store is opened in it, and the
    // history needs the container and the clock. Destruction runs in reverse, so the model goes
    // first and the folder last.
    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "history.store";
    ModelContainer container = test::openStore(file);
    ManualClock clock{finished + 2};
    HistoryStore history{container.mainContext(), clock};
    TrainingResultModel model;
};

TEST_F(TrainingResultSave, SavesTheResultOnceWithEveryFieldAndItsCurves) {
    int saves = 0;
    // Counts the history's saved signal, which shows whether a second setResult() saved again even
    // if the record count looked right.
    QObject::connect(&history, &HistoryStore::saved, [&] { ++saves; });
    const TrainingResult result = scoredResult();
    model.setResult(result);
    EXPECT_TRUE(model.isSaved());
    EXPECT_EQ(saves, 1);
    model.setResult(result);  // the same result shown again
    EXPECT_EQ(saves, 1);

    const auto records = stored();
    ASSERT_THAT(records, SizeIs(1));
    const TrainingRecord& record = *records[0];
    // The record is dated by the clock at the time of saving, not by the result's own date.
    EXPECT_EQ(record.date(), finished + 2);
    EXPECT_EQ(record.exerciseID(), result.exercise.id);
    EXPECT_EQ(record.exerciseName(), result.exercise.name);
    EXPECT_EQ(record.level(), "intermediate");
    EXPECT_EQ(record.totalTime(), 301.4);
    EXPECT_EQ(record.compliance(), 0.82);
    EXPECT_EQ(record.score(), 88);
    EXPECT_EQ(record.averagePower(), 1.234);
    EXPECT_EQ(record.maxInhalePressure(), 98.06);
    EXPECT_EQ(record.breathCount(), 24);
    EXPECT_EQ(record.inhaleDial(), "C");
    EXPECT_EQ(record.exhaleDial(), "4");
    EXPECT_EQ(record.apneaPersonalBest(), 95);
    EXPECT_EQ(record.breaths(), result.breaths);
    EXPECT_EQ(record.sessionTrace(), result.sessionTrace);
    EXPECT_EQ(record.heartRate(), result.heartRate);
    EXPECT_EQ(record.oxygen(), result.oxygen);
    EXPECT_EQ(record.perfusion(), std::nullopt);
    EXPECT_EQ(record.phases(), result.phases);
}

// Traces and phases that the result lacks must stay absent in the record, not turn into empty
// curves.
TEST_F(TrainingResultSave, TimerOnlySessionIsSavedWithoutCurves) {
    model.setResult(timerResult());
    const auto records = stored();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0]->compliance(), std::nullopt);
    EXPECT_FALSE(records[0]->hasDetail());
    EXPECT_EQ(records[0]->phases(), std::nullopt);
}

TEST_F(TrainingResultSave, UndoThenSaveAgainLeavesOneRecordDatedAtTheSecondSave) {
    model.setResult(scoredResult());
    model.undoSave();
    EXPECT_FALSE(model.isSaved());
    EXPECT_THAT(stored(), IsEmpty());

    // Shown again, or redrawn: an undone save stays undone.
    model.setResult(std::nullopt);
    // The result carries the same date as before, and clearing the result in between does not make
    // the model forget that this date was already saved automatically.
    model.setResult(scoredResult());
    EXPECT_FALSE(model.isSaved());
    EXPECT_THAT(stored(), IsEmpty());

    // The clock stood at finished + 2, so the second save falls at finished + 32. A record that
    // came back with its first date would fail the check below.
    clock.advance(30);
    model.save();
    EXPECT_TRUE(model.isSaved());
    EXPECT_EQ(model.saveError(), "");
    const auto records = stored();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0]->date(), finished + 32);
}

// Without an earlier session the comparison calls this one the first saved only while it is saved.
TEST_F(TrainingResultSave, TheComparisonNamesTheFirstSavedSessionOnlyWhileItIsSaved) {
    // Both texts name the level, so they match only while scoredResult() stays intermediate.
    const QString saved = "This is your first saved intermediate session of this exercise, so there is nothing to compare yet.";
    const QString unsaved = "There is no saved intermediate session of this exercise to compare with yet.";
    model.setResult(scoredResult());
    ASSERT_NE(model.comparison(), nullptr);
    // The session's own record is already in the history here, and it must not count as an earlier
    // one.
    EXPECT_FALSE(model.comparison()->hasPrevious());
    EXPECT_EQ(model.comparison()->emptyText(), saved);
    model.undoSave();
    EXPECT_EQ(model.comparison()->emptyText(), unsaved);
    model.setResult(std::nullopt);
    model.setResult(scoredResult());  // shown again, still undone
    EXPECT_EQ(model.comparison()->emptyText(), unsaved);
    model.save();
    EXPECT_EQ(model.comparison()->emptyText(), saved);
}

// A new result date marks a new session, so the automatic save runs again without an undo or a
// call to save(). The first record stays, which makes two.
TEST_F(TrainingResultSave, ARestartedSessionSavesItsOwnRecord) {
    model.setResult(scoredResult());
    TrainingResult again = scoredResult();
    again.date = finished + 120;
    clock.advance(125);
    model.setResult(again);
    EXPECT_THAT(stored(), SizeIs(2));
}

TEST_F(TrainingResultSave, AFailedSaveIsShownStoresNothingAndARetryStoresExactlyOne) {
    // The trigger makes SQLite abort each insert with this message, which must reach the user
    // after the model's own prefix.
    execute("CREATE TRIGGER refuse BEFORE INSERT ON \"TrainingRecord\" BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    model.setResult(scoredResult());
    EXPECT_FALSE(model.isSaved());
    EXPECT_TRUE(model.saveError().startsWith("Could not save: ")) << model.saveError().toStdString();
    EXPECT_TRUE(model.saveError().contains("disk says no")) << model.saveError().toStdString();
    // An insert left pending in the context would be written by the next save of anything else,
    // although the user was told that it failed.
    EXPECT_FALSE(container.mainContext().hasChanges());
    EXPECT_THAT(stored(), IsEmpty());

    model.save();  // still refused
    EXPECT_FALSE(model.isSaved());
    EXPECT_FALSE(container.mainContext().hasChanges());

    // With the trigger gone, anything left over from the two refused attempts would appear as an
    // extra record beside the retried one.
    execute("DROP TRIGGER refuse");
    model.save();
    EXPECT_TRUE(model.isSaved());
    EXPECT_EQ(model.saveError(), "");
    // Another save of the context, as any screen might make, stores nothing more.
    container.mainContext().save();
    EXPECT_THAT(stored(), SizeIs(1));
}

TEST_F(TrainingResultSave, AFailedUndoKeepsTheRecordAndLeavesNoDeletionPending) {
    model.setResult(scoredResult());
    execute("CREATE TRIGGER keep BEFORE DELETE ON \"TrainingRecord\" BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // The record is still in the file after the refused delete, so the model must keep calling it
    // saved and offer the undo again.
    model.undoSave();
    EXPECT_TRUE(model.isSaved());
    EXPECT_TRUE(model.saveError().startsWith("Could not delete: ")) << model.saveError().toStdString();
    EXPECT_FALSE(container.mainContext().hasChanges());

    // Deletes work again from here, so a deletion still pending from the failed undo would be
    // carried out by this save and empty the store.
    execute("DROP TRIGGER keep");
    container.mainContext().save();
    EXPECT_THAT(stored(), SizeIs(1));
    model.undoSave();
    EXPECT_FALSE(model.isSaved());
    EXPECT_THAT(stored(), IsEmpty());
}

TEST(TrainingResultReadOnly, AStoreThatRefusesSavesShowsTheErrorAndKeepsNothingPending) {
    test::TemporaryFolder folder;
    // The store is first created and closed in its own scope, because the read-only container
    // below needs an existing file to open.
    const auto file = folder.path() / "history.store";
    { test::openStore(file); }
    ModelContainer readOnly = test::openStore(file, true);
    ManualClock clock{finished};
    HistoryStore history{readOnly.mainContext(), clock};
    TrainingResultModel model;
    model.setHistory(&history);
    model.setResult(scoredResult());
    EXPECT_FALSE(model.isSaved());
    EXPECT_EQ(model.saveError(), "Could not save: The history database is open read-only.");
    EXPECT_FALSE(readOnly.mainContext().hasChanges());
}

}  // namespace
}  // namespace ventaro
