#include "Pneumora/History/HistoryScreenModel.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/App/ScreenServicesTestSupport.h"
#include "Pneumora/Builder/CustomExerciseIDs.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "Pneumora/History/SessionDetailModel.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroCore/CalendarTestSupport.h"
#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/SessionCSV.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/PrivateFolder.h"
#include "VentaroStorage/CustomExerciseRecord.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroUI/ShownText.h"

namespace ventaro {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class HistoryScreenModelTest : public ScreenServicesFixture {
protected:
    HistoryScreenModelTest() { screen.setServices(&services); }

    void add(std::shared_ptr<TrainingRecord> record) {
        context().insert(record);
        context().save();
    }
    void addTest(double day, double capacity) {
        context().insert(std::make_shared<LungTestRecord>(Date{sessionDate.secondsSinceReference + day * 86'400},
                                                          capacity, 100, 150, 5, 6, 30));
        context().save();
    }
    std::vector<std::string> sessionNames() {
        std::vector<std::string> names;
        for (const auto& record : context().fetch<TrainingRecord>()) names.push_back(record->exerciseName());
        return names;
    }
    QString shown(int row) {
        return screen.sessions()->data(screen.sessions()->index(row), SessionListModel::nameRole).toString();
    }
    // Imports a history file of one session of that name, as a file from elsewhere would bring it.
    void importSessionNamed(const std::string& name) {
        HistoryArchive archive;
        HistoryArchive::Training entry = test::trainingEntry(sessionDate);
        entry.exerciseName = name;
        archive.training = {entry};
        test::TemporaryFolder hostileFolder;
        const std::filesystem::path hostile = hostileFolder.path() / "history.json";
        std::ofstream(hostile, std::ios::binary) << archive.encoded();
        screen.transfer()->importFile(QUrl::fromLocalFile(QString::fromStdString(hostile.string())));
        ASSERT_TRUE(waitUntil([this] { return screen.transfer()->hasMessage(); }));
        ASSERT_EQ(screen.transfer()->messageTitle(), "History imported");
    }
    // Three sessions a day apart; shown newest first: C, B, A.
    void addThreeSessions() {
        for (const char* name : {"A", "B", "C"}) {
            auto record = timerOnlySession(Date{sessionDate.secondsSinceReference + 86'400.0 * (name[0] - 'A')});
            record->setExerciseName(name);
            add(record);
        }
    }

    ScopedSharingFolder sharingFolder;
    HistoryScreenModel screen;
};

TEST_F(HistoryScreenModelTest, AnEmptyHistoryHasNoRowsAndTheListsFollowEverySave) {
    EXPECT_EQ(screen.lungTests()->count(), 0);
    EXPECT_EQ(screen.sessions()->count(), 0);
    addTest(0, 4.5);
    addTest(1, 4.7);
    add(detailedSession());
    EXPECT_EQ(screen.lungTests()->count(), 2);
    EXPECT_EQ(screen.sessions()->count(), 1);
    // Lung test rows newest first; the charts oldest first.
    EXPECT_EQ(screen.lungTests()->data(screen.lungTests()->index(0), LungTestListModel::summaryRole).toString(),
              "4.70 L · in 102 · out 153 cmH₂O");
    EXPECT_EQ(screen.lungTests()->capacityChart().series.at(0).toMap()["points"].value<QList<QPointF>>().front().y(), 4.5);
    EXPECT_EQ(screen.sessions()->data(screen.sessions()->index(0), SessionListModel::summaryRole).toString(),
              "5:00 · 88% on pattern · score 91");
    EXPECT_EQ(screen.sessions()->data(screen.sessions()->index(0), SessionListModel::levelAndDialRole).toString(),
              "Expert · dial C/4");
}

// The tab's one list: the lung tests under their heading, then the sessions under theirs, each
// row naming its row in its own list; it follows the saves of both.
TEST_F(HistoryScreenModelTest, TheListsRowsAreTheLungTestsThenTheSessions) {
    HistoryRowsModel& rows = *screen.rows();
    addTest(0, 4.5);
    addTest(1, 4.7);
    add(detailedSession());
    ASSERT_EQ(rows.rowCount(), 3);
    const auto role = [&](int row, HistoryRowsModel::Role which) { return rows.data(rows.index(row), which); };
    EXPECT_EQ(role(0, HistoryRowsModel::sectionRole).toString(), "Lung tests");
    EXPECT_EQ(role(1, HistoryRowsModel::kindRole).toString(), "lungTest");
    EXPECT_EQ(role(1, HistoryRowsModel::rowRole).toInt(), 1);
    EXPECT_EQ(role(0, HistoryRowsModel::summaryRole).toString(), "4.70 L · in 102 · out 153 cmH₂O");
    EXPECT_EQ(role(2, HistoryRowsModel::sectionRole).toString(), "Training sessions");
    EXPECT_EQ(role(2, HistoryRowsModel::kindRole).toString(), "session");
    EXPECT_EQ(role(2, HistoryRowsModel::rowRole).toInt(), 0);
    EXPECT_EQ(role(2, HistoryRowsModel::levelAndDialRole).toString(), "Expert · dial C/4");
    EXPECT_EQ(role(2, HistoryRowsModel::nameRole), screen.sessions()->data(screen.sessions()->index(0), SessionListModel::nameRole));
    screen.lungTests()->remove({0});
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(role(1, HistoryRowsModel::kindRole).toString(), "session");
}

// One character: a base letter and a million combining marks (2 MB).
std::string heavyCharacter() {
    std::string heavy = "a";
    for (int i = 0; i < 1'000'000; ++i) heavy += "\xCC\x81";
    return heavy;
}

// Sessions stored with texts of megabytes (by an import before texts were cut): a row and the
// detail's title get only what one line shows, in characters and in bytes.
TEST_F(HistoryScreenModelTest, ARowAndTheDetailTitleGetOnlyWhatALineShowsOfALongText) {
    const struct {
        std::string stored;
        QString shown;
    } cases[] = {
        {std::string(1'000'000, 'n'), QString(ShownText::characters, QLatin1Char('n'))},
        {"Box " + heavyCharacter(), "Box "},  // the character left out whole
        // Rather than a blank title, the one character's first code points within the bytes.
        {heavyCharacter(), QString::fromStdString(heavyCharacter().substr(0, ShownText::bytes - 1))},
    };
    for (const auto& c : cases) {
        auto record = detailedSession(Date{sessionDate.secondsSinceReference + 86'400.0 * screen.sessions()->count()});
        record->setExerciseName(c.stored);
        add(record);
        EXPECT_EQ(shown(0), c.shown);
        EXPECT_EQ(screen.sessions()->data(screen.sessions()->index(0), SessionListModel::levelAndDialRole).toString(),
                  "Expert · dial C/4");
        const std::unique_ptr<SessionDetailModel> detail(screen.sessions()->detail(0));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->title(), c.shown);
    }
}

// A file naming a session with one character of a million marks: it is stored and shown cut.
TEST_F(HistoryScreenModelTest, AnImportedLongCharacterIsStoredAndShownWithinTheCap) {
    ASSERT_NO_FATAL_FAILURE(importSessionNamed("Box " + heavyCharacter()));
    EXPECT_THAT(sessionNames(), ElementsAre("Box "));
    ASSERT_TRUE(waitUntil([this] { return screen.sessions()->count() == 1; }));
    EXPECT_EQ(shown(0), "Box ");
    const std::unique_ptr<SessionDetailModel> detail(screen.sessions()->detail(0));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), "Box ");
}

// A file naming a session with that character alone: the row and the detail keep its first code
// points within the name's cap, not a blank title.
TEST_F(HistoryScreenModelTest, AnImportedNameOfOneLongCharacterKeepsItsFirstCodePoints) {
    ASSERT_NO_FATAL_FAILURE(importSessionNamed(heavyCharacter()));
    const std::string kept = heavyCharacter().substr(0, CustomExercises::nameBytesLimit - 1);  // "a" and 119 marks
    EXPECT_THAT(sessionNames(), ElementsAre(kept));
    ASSERT_TRUE(waitUntil([this] { return screen.sessions()->count() == 1; }));
    EXPECT_EQ(shown(0).toStdString(), kept);
    const std::unique_ptr<SessionDetailModel> detail(screen.sessions()->detail(0));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title().toStdString(), kept);
}

// The rows read their sessions a page at a time: across the pages every row shows its own, and
// a delete takes the session shown.
TEST_F(HistoryScreenModelTest, ALongListReadsEachRowsOwnSession) {
    for (int i = 0; i < 250; ++i) {
        auto record = timerOnlySession(Date{sessionDate.secondsSinceReference - i * 3'600.0});
        record->setExerciseName("Session " + std::to_string(i));
        context().insert(record);
    }
    context().save();
    ASSERT_EQ(screen.sessions()->count(), 250);
    for (int row : {249, 0, 99, 100, 150})
        EXPECT_EQ(shown(row).toStdString(), "Session " + std::to_string(row)) << row;
    screen.sessions()->remove({150, 249});
    EXPECT_EQ(screen.sessions()->count(), 248);
    EXPECT_EQ(shown(150).toStdString(), "Session 151");
    EXPECT_EQ(shown(247).toStdString(), "Session 248");
}

// Scrolling a long list to its end keeps only the pages read last: the session of the top row is
// let go on the way, and read again when the top is shown again.
TEST_F(HistoryScreenModelTest, ALongListHoldsOnlyThePagesReadLast) {
    constexpr int count = 1000;
    for (int i = 0; i < count; ++i) {
        auto record = timerOnlySession(Date{sessionDate.secondsSinceReference - i * 3'600.0});
        record->setExerciseName("Session " + std::to_string(i));
        context().insert(record);
    }
    context().save();
    ASSERT_EQ(shown(0), "Session 0");
    // The same object as the top row's: a context hands out one object per stored row.
    const std::weak_ptr<TrainingRecord> top =
        context().fetch(FetchDescriptor<TrainingRecord>().sortBy(&TrainingRecord::Values::date, SortOrder::reverse).limit(1)).front();
    for (int row = 0; row < count; row += 10) ASSERT_EQ(shown(row).toStdString(), "Session " + std::to_string(row));
    EXPECT_TRUE(top.expired());
    EXPECT_EQ(shown(0), "Session 0");
}

// Two tests of the same date: the rows are the charts' order read backwards, so the top row is the
// test the charts draw last.
TEST_F(HistoryScreenModelTest, LungTestsOfTheSameDateListInTheChartsOrderReversed) {
    addTest(0, 4.0);
    addTest(1, 4.1);
    addTest(1, 4.2);
    std::vector<double> drawn;
    for (const QPointF& point : screen.lungTests()->capacityChart().series.at(0).toMap()["points"].value<QList<QPointF>>())
        drawn.push_back(point.y());
    EXPECT_THAT(drawn, ElementsAre(4.0, 4.1, 4.2));
    std::vector<std::string> rows;
    for (int row = 0; row < 3; ++row)
        rows.push_back(
            screen.lungTests()->data(screen.lungTests()->index(row), LungTestListModel::summaryRole).toString().toStdString());
    EXPECT_THAT(rows, ElementsAre(StartsWith("4.20 L"), StartsWith("4.10 L"), StartsWith("4.00 L")));
}

TEST_F(HistoryScreenModelTest, EditModeDeletesReadTheRowsAsShownBeforeTheFirstDelete) {
    addThreeSessions();
    ASSERT_EQ(shown(0), "C");
    // Rows 0 and 2 as shown: the newest and the oldest, not what moves up after the first delete.
    screen.sessions()->remove({2, 0});
    EXPECT_THAT(sessionNames(), ElementsAre("B"));
    EXPECT_EQ(shown(0), "B");

    addTest(0, 4.0);
    addTest(1, 4.1);
    addTest(2, 4.2);
    screen.lungTests()->remove({0});  // the newest test
    std::vector<double> left;
    for (const auto& test : context().fetch<LungTestRecord>()) left.push_back(test->vitalCapacity());
    EXPECT_THAT(left, ElementsAre(4.0, 4.1));
}

TEST_F(HistoryScreenModelTest, AFailedDeleteKeepsTheRowAndSaysWhy) {
    addThreeSessions();
    refuse("TrainingRecord", "DELETE");
    screen.sessions()->remove({1});
    EXPECT_THAT(screen.sessions()->deleteError().toStdString(), StartsWith("Could not delete: "));
    EXPECT_EQ(screen.sessions()->count(), 3);
    EXPECT_FALSE(context().hasChanges());
    allow();
    screen.sessions()->remove({1});
    EXPECT_TRUE(screen.sessions()->deleteError().isEmpty());
    EXPECT_THAT(sessionNames(), ElementsAre("A", "C"));
}

TEST_F(HistoryScreenModelTest, TheSessionsTableListsTheOldestFirstAndRowsShareTheirBreaths) {
    addThreeSessions();
    const CSVFile table = screen.sessions()->sessionsFile(sessionDate, testing::berlin);
    EXPECT_EQ(table.name, "Pneumora sessions 2026-03-05 0907.csv");
    std::vector<SessionCSV::SummaryRow> rows;
    for (const auto& record : context().fetch<TrainingRecord>()) rows.push_back(record->csvSummaryRow());
    EXPECT_EQ(table.text, SessionCSV::summary(rows));  // saved oldest first

    add(detailedSession(Date{sessionDate.secondsSinceReference + 10 * 86'400.0}));
    EXPECT_TRUE(screen.sessions()->hasBreaths(0));
    EXPECT_FALSE(screen.sessions()->hasBreaths(1));
    screen.sessions()->shareBreaths(0);
    ASSERT_TRUE(sharing.hasFile());
    EXPECT_THAT(sharing.fileName().toStdString(), HasSubstr(" breaths.csv"));

    SessionDetailModel* detail = screen.sessions()->detail(0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), "Box 4:4 / calm");
    delete detail;
}

TEST_F(HistoryScreenModelTest, AnExportedHistoryImportsIntoAnotherDatabaseOnce) {
    addThreeSessions();
    add(detailedSession(Date{sessionDate.secondsSinceReference + 10 * 86'400.0}));
    addTest(0, 4.5);
    screen.transfer()->exportHistory();
    ASSERT_TRUE(waitUntil([this] { return !screen.transfer()->isExporting(); }));
    ASSERT_TRUE(sharing.hasFile()) << sharing.error().toStdString();
    const std::filesystem::path exported = *sharing.file();
    EXPECT_THAT(exported.filename().string(), StartsWith("Pneumora history "));

    test::TemporaryFolder otherFolder;
    ModelContainer other = test::openStore(otherFolder.path() / "history.store");
    HistoryStore otherHistory(other.mainContext(), clock);
    InMemoryDefaults otherDefaults;
    HistoryTransfer transfer(otherHistory, &sharing, otherDefaults);
    SessionListModel otherSessions(otherHistory, &sharing);
    transfer.importFile(QUrl::fromLocalFile(QString::fromStdString(exported.string())));
    ASSERT_TRUE(waitUntil([&] { return transfer.hasMessage(); }));
    EXPECT_EQ(transfer.messageTitle(), "History imported");
    // The merge ran on a connection of its own; the list still hears of it.
    EXPECT_TRUE(waitUntil([&] { return otherSessions.rowCount() == 4; }));
    EXPECT_EQ(other.mainContext().fetch<TrainingRecord>().size(), 4U);
    EXPECT_EQ(other.mainContext().fetch<LungTestRecord>().size(), 1U);
    const auto imported = other.mainContext().fetch<TrainingRecord>();
    EXPECT_EQ(imported.back()->breaths(), context().fetch<TrainingRecord>().back()->breaths());

    transfer.dismissMessage();
    EXPECT_FALSE(transfer.hasMessage());
    transfer.importFile(QUrl::fromLocalFile(QString::fromStdString(exported.string())));
    ASSERT_TRUE(waitUntil([&] { return transfer.hasMessage(); }));
    EXPECT_EQ(transfer.messageTitle(), "History imported");
    EXPECT_THAT(transfer.messageText().toStdString(), StartsWith("Nothing new to add."));
    EXPECT_EQ(other.mainContext().fetch<TrainingRecord>().size(), 4U);
}

// The earlier export of the same minute stays, and nothing truncated is offered as done.
TEST_F(HistoryScreenModelTest, AnExportOnAFullDiskOffersNothingAndKeepsTheEarlierFile) {
    const fixtures::FullDisk disk(ventaro::sharingFolder());
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    addThreeSessions();
    screen.transfer()->exportHistory();
    ASSERT_TRUE(waitUntil([this] { return !screen.transfer()->isExporting(); }));
    ASSERT_TRUE(sharing.hasFile()) << sharing.error().toStdString();
    const std::filesystem::path earlier = *sharing.file();
    const std::string kept = fileContents(earlier);
    sharing.dismiss();

    disk.fill();
    add(detailedSession(Date{sessionDate.secondsSinceReference + 10 * 86'400.0}));
    screen.transfer()->exportHistory();
    ASSERT_TRUE(waitUntil([this] { return !screen.transfer()->isExporting(); }));
    EXPECT_FALSE(sharing.hasFile());
    EXPECT_THAT(sharing.error().toStdString(), StartsWith("Could not export: Could not write \"Pneumora history "));
    EXPECT_THAT(sharing.error().toStdString(), HasSubstr(": No space left on device"));
    EXPECT_EQ(fileContents(earlier), kept);
}

// An exercise id this device handed out is never taken by an imported exercise, even after its
// exercise and sessions are gone.
TEST_F(HistoryScreenModelTest, AnImportedExerciseTakesNoIdTheBuilderHandedOut) {
    defaults.set(CustomExerciseIDs::highestKey, std::int64_t{9'000'010});
    HistoryArchive archive;
    const std::string json = CustomExercises::encode(test::customExercise(9'000'005));
    archive.customExercises = {{9'000'005, Bytes(json.begin(), json.end()), Date{30}, Date{40}}};
    const std::filesystem::path chosen = folder.path() / "other.json";
    std::ofstream(chosen, std::ios::binary) << archive.encoded();
    screen.transfer()->importFile(QUrl::fromLocalFile(QString::fromStdString(chosen.string())));
    ASSERT_TRUE(waitUntil([this] { return screen.transfer()->hasMessage(); }));
    EXPECT_EQ(screen.transfer()->messageTitle(), "History imported");
    const auto stored = context().fetch<CustomExerciseRecord>();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0]->exerciseID(), 9'000'011);
}

TEST_F(HistoryScreenModelTest, AFileThatIsNoHistoryLeavesTheDatabaseUnchanged) {
    addThreeSessions();
    const auto write = [&](const char* name, const char* bytes) {
        const std::filesystem::path written = folder.path() / name;
        std::ofstream(written, std::ios::binary) << bytes;
        return QUrl::fromLocalFile(QString::fromStdString(written.string()));
    };
    HistoryTransfer* transfer = screen.transfer();
    // Waits for the outcome of each import, then takes the alert down.
    const auto import = [&](const QUrl& chosen) {
        transfer->importFile(chosen);
        EXPECT_TRUE(transfer->isImporting());
        EXPECT_TRUE(waitUntil([&] { return transfer->hasMessage(); }));
        EXPECT_FALSE(transfer->isImporting());
        const std::pair outcome{transfer->messageTitle(), transfer->messageText()};
        transfer->dismissMessage();
        return outcome;
    };
    EXPECT_EQ(import(write("other.json", R"({"hello": "world"})")),
              std::pair(QStringLiteral("Import failed"), QStringLiteral("This file is not a Pneumora history file.")));
    EXPECT_EQ(import(write("damaged.json", R"({"format": "ventaro-history", "version": 1, "training": [{"date": )"))
                  .first,
              "Import failed");
    EXPECT_EQ(import(QUrl::fromLocalFile(QString::fromStdString((folder.path() / "missing.json").string()))).first,
              "Import failed");
    EXPECT_THAT(sessionNames(), ElementsAre("A", "B", "C"));
}

}  // namespace
}  // namespace ventaro
