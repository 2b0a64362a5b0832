/*
 * These tests run a session's detail model against a store file in a temporary folder. Each one
 * takes a record from the fixtures, changes it where needed and passes it to open(), which saves
 * it and builds the model on the same context. The texts, tables and share items are then read
 * from the model, while the tests that share read the written file back from disk. The delete
 * tests look past the model at the stored rows and at the context's pending changes.
 */
#include "Pneumora/History/SessionDetailModel.h"

#include <climits>
#include <cstring>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroCore/CalendarTestSupport.h"
#include "VentaroPlatform/AtomicFile.h"
#include "VentaroPlatform/PrivateFolder.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/CSVExportName.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

QVariantMap map(const QVariant& value) { return value.toMap(); }

class SessionDetailModelTest : public SharingFolderFixture {
protected:
    // The record is saved before the model is made, so a later delete has a committed row to
    // remove. Whatever a test changes on the record has to be set before this call to be part of
    // that save.
    std::unique_ptr<SessionDetailModel> open(std::shared_ptr<TrainingRecord> record) {
        container.mainContext().insert(record);
        container.mainContext().save();
        return std::make_unique<SessionDetailModel>(std::move(record), container.mainContext());
    }
    // Fetches anew instead of asking the model, so a delete is judged by the store and not by what
    // the model reports.
    std::size_t stored() { return container.mainContext().fetch<TrainingRecord>().size(); }
    // Runs SQL on the store's file directly, past the container, so a test can set up a failure
    // the model knows nothing of.
    void execute(const char* sql) { test::execute(folder.path() / "history.store", sql); }

    // Has to stand before the container: the store's path is built from it, and members are
    // destroyed in reverse order, so the container goes before its folder does.
    test::TemporaryFolder folder;
    ModelContainer container = test::openStore(folder.path() / "history.store");
};

TEST_F(SessionDetailModelTest, ASessionWithTheTrainerShowsEverySection) {
    auto detail = open(detailedSession());
    EXPECT_EQ(detail->title(), "Box 4:4 / calm");
    EXPECT_EQ(detail->levelLabel(), "Level and dials");
    EXPECT_EQ(detail->levelAndDial(), "Expert · dial C/4");
    EXPECT_EQ(detail->resultText(), "5:00 · 88% on pattern · score 91");
    EXPECT_TRUE(detail->hasTrace());
    EXPECT_THAT(detail->traceChart().series, SizeIs(1));
    EXPECT_TRUE(detail->hasVitals());
    EXPECT_FALSE(detail->heartRateSummary().isEmpty());
    EXPECT_TRUE(detail->oxygenSummary().startsWith("SpO₂ lowest")) << detail->oxygenSummary().toStdString();
    EXPECT_THAT(detail->holds(), SizeIs(3));
    EXPECT_TRUE(detail->lagToggle().visible);
    EXPECT_EQ(detail->vitalsFooter(),
              "A finger sensor shows the blood of 20 to 40 seconds ago. Holds whose oxygen stayed flat do not count.");

    EXPECT_EQ(detail->breathsHeader(), "Breaths (4)");
    const QVariantList breaths = detail->breaths();
    ASSERT_THAT(breaths, SizeIs(4));
    EXPECT_EQ(map(breaths[0])["number"], "1");
    EXPECT_EQ(map(breaths[0])["direction"], "In");
    EXPECT_EQ(map(breaths[0])["line"], "at 3.2 s · 1.5 s long · 0.85 L");
    EXPECT_EQ(map(breaths[1])["direction"], "Out");
    // The peak pressure is rounded to whole cmH₂O, while flow and work keep two decimals, which is
    // why 1.40 shows its last zero.
    EXPECT_EQ(map(breaths[2])["detail"], "Peak 51 cmH₂O · 1.40 L/s · work 0.61 J");
    EXPECT_TRUE(detail->noBreathsText().isEmpty());

    // Each visit starts unshifted; the toggle shifts the SpO₂ lane by the lag.
    EXPECT_FALSE(detail->shiftsOxygen());
    detail->setShiftsOxygen(true);
    EXPECT_DOUBLE_EQ(detail->timeline()->input().oxygenShift, detail->lagToggle().lag);
    // With a lag of zero the equality above would hold even if the toggle moved nothing.
    EXPECT_GT(detail->lagToggle().lag, 0);
}

TEST_F(SessionDetailModelTest, ASessionOnTheTimerAloneShowsLevelAndNoData) {
    auto detail = open(timerOnlySession());
    EXPECT_EQ(detail->levelLabel(), "Level");
    EXPECT_EQ(detail->levelAndDial(), "Beginner · without trainer");
    EXPECT_EQ(detail->resultText(), "5:00");
    EXPECT_FALSE(detail->hasTrace());
    EXPECT_FALSE(detail->hasVitals());
    EXPECT_EQ(detail->breathsHeader(), "Breaths");
    EXPECT_EQ(detail->noBreathsText(),
              "This session was saved without breath detail. Sessions saved from now on keep every breath.");
    // This is false although the item list below is not empty, so the number of items does not
    // tell whether anything can be shared.
    EXPECT_FALSE(detail->canShare());
    // The breaths item stays, disabled; the others are not offered.
    const QVariantList items = detail->shareItems();
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(map(items[0])["title"], "Share breaths CSV");
    EXPECT_EQ(map(items[0])["enabled"], false);
}

TEST_F(SessionDetailModelTest, DetailWithoutBreathsAndOxygenWithoutLag) {
    auto record = detailedSession();
    // An empty list is not the same as no list: it says the breaths were kept and there were none,
    // which gives another text than the timer-only session's missing detail.
    record->setBreaths(std::vector<BreathEntry>{});
    record->setHeartRate(std::nullopt);
    auto detail = open(record);
    EXPECT_EQ(detail->noBreathsText(), "No breaths were counted in this session.");
    // SpO₂ alone: its summary, no holds and no footer.
    EXPECT_TRUE(detail->hasVitals());
    EXPECT_TRUE(detail->heartRateSummary().isEmpty());
    EXPECT_FALSE(detail->oxygenSummary().isEmpty());
    EXPECT_THAT(detail->holds(), IsEmpty());
    EXPECT_TRUE(detail->vitalsFooter().isEmpty());

    // Holds whose oxygen stayed flat: no lag, and the footer says so.
    auto flat = detailedSession(Date{sessionDate.secondsSinceReference + 60});
    std::vector<VitalSample> steady;
    // One sample a second from 0 to 300, both included, makes 301 samples at 97. No hold can then
    // show the drop of 2 points that the footer speaks of.
    for (double t = 0; t <= 300; t += 1) steady.push_back({t, 97});
    flat->setOxygen(VitalTrace(std::move(steady)));
    auto flatDetail = open(flat);
    EXPECT_FALSE(flatDetail->lagToggle().visible);
    EXPECT_EQ(flatDetail->vitalsFooter(), "No hold cost 2 points of oxygen or more, so no sensor lag could be measured.");
}

TEST_F(SessionDetailModelTest, TheThreeTablesAreNamedAfterTheSessionAndItsDate) {
    auto detail = open(detailedSession());
    // The calendar is passed in so that the 0907 in the names does not depend on the time zone of
    // the machine running the test.
    const auto breaths = detail->csvFile(SessionDetailModel::Table::breaths, testing::berlin);
    const auto pressure = detail->csvFile(SessionDetailModel::Table::pressure, testing::berlin);
    const auto vitals = detail->csvFile(SessionDetailModel::Table::vitals, testing::berlin);
    // Stops the test here when a table is missing, because the lines below dereference all three.
    ASSERT_TRUE(breaths && pressure && vitals);
    // The colon and the slash of "Box 4:4 / calm" each become a hyphen in the file name, while the
    // title on the screen keeps them.
    EXPECT_EQ(breaths->name, "Pneumora Box 4-4 - calm 2026-03-05 0907 breaths.csv");
    EXPECT_EQ(pressure->name, "Pneumora Box 4-4 - calm 2026-03-05 0907 pressure.csv");
    EXPECT_EQ(vitals->name, "Pneumora Box 4-4 - calm 2026-03-05 0907 vitals.csv");
    EXPECT_EQ(breaths->text, SessionCSV::breaths(*detail->record()->breaths()));
    EXPECT_EQ(pressure->text, SessionCSV::trace(*detail->record()->sessionTrace()));
    EXPECT_THAT(detail->shareItems(), SizeIs(3));
    EXPECT_TRUE(detail->canShare());

    // Sharing hands the exact table to the user's file.
    RecordingFileOpener opener;
    FileSharing sharing(opener);
    detail->setSharing(&sharing);
    detail->share(QStringLiteral("breaths"));
    ASSERT_TRUE(sharing.hasFile());
    EXPECT_EQ(fileContents(*sharing.file()), breaths->text);
}

// An exercise name as long as the builder allows, in characters of several bytes each: each table
// is written, for real, under its name with the exercise name cut at a whole character, and the
// name and the temporary one written beside it fit the folder.
TEST_F(SessionDetailModelTest, TheTablesOfALongExerciseNameAreWrittenUnderANameCutToFit) {
    const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // woman, joiner, girl: 11 bytes, one character
    std::string exercise = "Box 4:4 / ";
    while (exercise.size() + family.size() <= 240) exercise += family;
    // The opening text has 10 bytes and 20 families add 220, which makes 230. One more would reach
    // 241, so the loop stops and ten x fill the name up to 240.
    exercise.append(240 - exercise.size(), 'x');
    ASSERT_EQ(exercise.size(), 240U);
    auto record = detailedSession();
    record->setExerciseName(exercise);
    auto detail = open(record);
    RecordingFileOpener opener;
    FileSharing sharing(opener);
    detail->setSharing(&sharing);
    // Each pair holds the word share() takes and the value csvFile() takes for the same table,
    // since what is written through one is compared with the text from the other.
    for (const auto& [kind, table] : {std::pair{"breaths", SessionDetailModel::Table::breaths},
                                      std::pair{"pressure", SessionDetailModel::Table::pressure},
                                      std::pair{"vitals", SessionDetailModel::Table::vitals}}) {
        SCOPED_TRACE(kind);
        detail->share(QString::fromLatin1(kind));
        ASSERT_TRUE(sharing.hasFile()) << sharing.error().toStdString();
        EXPECT_EQ(fileContents(*sharing.file()), detail->csvFile(table)->text);
        const std::string name = sharing.file()->filename().native();
        // NAME_MAX limits a single file name in bytes, not characters. The temporary name is
        // longer than the final one by temporaryNameBytes, so the sum has to fit.
        EXPECT_LE(name.size() + AtomicFile::temporaryNameBytes, std::size_t{NAME_MAX});
        // share() takes no calendar, so the expected stamp is made with the default one too.
        const std::string stamp = CSVExportName::stamp(record->date());
        EXPECT_TRUE(name.ends_with(" " + stamp + " " + kind + ".csv")) << name;
        // Takes out the exercise name: 9 is the length of "Pneumora ", and 6 counts the two spaces
        // around the stamp plus ".csv". With a stamp such as "2026-03-05 0907" and "breaths", 9 +
        // 15 + 7 + 6 = 37 bytes fall away.
        const std::string cut = name.substr(9, name.size() - 9 - stamp.size() - std::strlen(kind) - 6);
        EXPECT_TRUE(("Pneumora " + cut).starts_with("Pneumora Box 4-4 - " + family)) << name;
        // Both forms of the opening text are 10 bytes long, as each replaced sign gives one
        // hyphen. What follows must therefore be a multiple of 11 bytes, and any remainder would
        // be part of a torn family.
        EXPECT_EQ((cut.size() - std::string_view("Box 4:4 / ").size()) % family.size(), 0U) << "cut inside a character";
        EXPECT_EQ(sharing.error(), QString());
        // Ends this share, so that hasFile() in the next round speaks of that round's table.
        sharing.dismiss();
    }
}

TEST_F(SessionDetailModelTest, DeleteAsksFirstAndCommitsAtOnce) {
    auto detail = open(detailedSession());
    int deletions = 0;
    QObject::connect(detail.get(), &SessionDetailModel::deleted, [&] { ++deletions; });

    detail->askDelete();
    EXPECT_TRUE(detail->confirmsDelete());
    detail->cancelDelete();
    EXPECT_FALSE(detail->confirmsDelete());
    EXPECT_EQ(stored(), 1U);

    detail->askDelete();
    detail->confirmDelete();
    EXPECT_FALSE(detail->confirmsDelete());
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(stored(), 0U);
    // No pending change means the delete was saved, and does not wait for some later save.
    EXPECT_FALSE(container.mainContext().hasChanges());
}

TEST_F(SessionDetailModelTest, AFailedDeleteKeepsTheSessionAndSaysWhy) {
    auto detail = open(detailedSession());
    int deletions = 0;
    QObject::connect(detail.get(), &SessionDetailModel::deleted, [&] { ++deletions; });
    // SQLite now aborts every DELETE on this table with the message 'kept', so the delete fails
    // inside the database while reading still works.
    execute("CREATE TRIGGER keep BEFORE DELETE ON \"TrainingRecord\" BEGIN SELECT RAISE(ABORT, 'kept'); END");
    detail->askDelete();
    detail->confirmDelete();
    EXPECT_EQ(deletions, 0);
    EXPECT_TRUE(detail->deleteError().startsWith("Could not delete: ")) << detail->deleteError().toStdString();
    // The failed delete must not stay pending in the context, or the next save of something else
    // would try it again.
    EXPECT_FALSE(container.mainContext().hasChanges());
    EXPECT_EQ(stored(), 1U);

    execute("DROP TRIGGER keep");
    // The retry needs no second askDelete(), and its success also clears the error text left by
    // the first attempt.
    detail->confirmDelete();
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(detail->deleteError().isEmpty());
    EXPECT_EQ(stored(), 0U);
}

}  // namespace
}  // namespace ventaro
