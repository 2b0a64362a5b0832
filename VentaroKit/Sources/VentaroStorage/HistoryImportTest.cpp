#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/Json.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/RecordTable.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace history_import_test {

using ::testing::HasSubstr;
using Summary = HistoryArchive::ImportSummary;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

HistoryArchive::CustomExercise customEntry(std::int64_t id, Date created, std::int64_t jsonID = 0) {
    const std::string json = CustomExercises::encode(test::customExercise(jsonID != 0 ? jsonID : id));
    return {id, bytesOf(json), created, created + 60};
}

HistoryArchive mixedArchive() {
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{100}), test::lungTestEntry(Date{200})};
    archive.training = {test::trainingEntry(Date{100}), test::trainingEntry(Date{300}, 9000001),
                        test::trainingEntry(Date{400})};
    archive.apnea = {test::apneaEntry(Date{500})};
    archive.tire = {test::tireEntry(Date{600}, 210)};
    archive.customExercises = {customEntry(9000001, Date{50}), customEntry(9000002, Date{60})};
    return archive;
}

class HistoryImportTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "history.store"; }

    Summary importArchive(const HistoryArchive& archive, const std::filesystem::path& store,
                          std::int64_t highestGivenID = 0) {
        ModelContainer container = test::openStore(store);
        return archive.importRecords(container.mainContext(), highestGivenID);
    }
    Summary importArchive(const HistoryArchive& archive, std::int64_t highestGivenID = 0) {
        return importArchive(archive, file(), highestGivenID);
    }

    // Everything in the store, read through a new connection.
    HistoryArchive stored(const std::filesystem::path& store) {
        ModelContainer container = test::openStore(store, true);
        return HistoryArchive::snapshot(container.mainContext(), Date{});
    }
    HistoryArchive stored() { return stored(file()); }

    test::TemporaryFolder folder;
};

TEST_F(HistoryImportTest, TheSameFileTwiceAddsNothingTheSecondTime) {
    const HistoryArchive archive = mixedArchive();
    const Summary first = importArchive(archive);
    EXPECT_EQ(first.added(), 9);
    EXPECT_EQ(
        first.message(),
        "Added 9 records: 2 lung tests, 3 training sessions, 1 apnea test, 1 TIRE test, 2 custom exercises.");
    const HistoryArchive afterFirst = stored();
    EXPECT_EQ(afterFirst.lungTests, archive.lungTests);
    EXPECT_EQ(afterFirst.training, archive.training);
    EXPECT_EQ(afterFirst.apnea, archive.apnea);
    EXPECT_EQ(afterFirst.tire, archive.tire);
    EXPECT_EQ(afterFirst.customExercises, archive.customExercises);

    const Summary second = importArchive(archive);
    EXPECT_EQ(second.added(), 0);
    EXPECT_EQ(second.skipped(), 9);
    EXPECT_EQ(second.message(), "Nothing new to add. Skipped 9 that were already here.");
    EXPECT_EQ(stored(), afterFirst);
}

TEST_F(HistoryImportTest, AKeyRepeatedInTheFileIsSkippedButKindsNeverMeet) {
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{10.0001}, 1), test::lungTestEntry(Date{10.0004}, 2),
                         test::lungTestEntry(Date{10.0006}, 3)};
    archive.training = {test::trainingEntry(Date{10.0001})};
    const Summary summary = importArchive(archive);
    EXPECT_EQ(summary.lungTests, (Summary::Count{2, 1}));
    EXPECT_EQ(summary.training, (Summary::Count{1, 0}));
    EXPECT_EQ(summary.message(),
              "Added 3 records: 2 lung tests, 1 training session. Skipped 1 that was already here.");
    const HistoryArchive after = stored();
    ASSERT_EQ(after.lungTests.size(), 2u);
    EXPECT_EQ(after.lungTests[0].vitalCapacity, 1);
    EXPECT_EQ(after.lungTests[1].vitalCapacity, 3);
}

TEST_F(HistoryImportTest, AnEmptyFileIntoAnEmptyStoreAddsNothing) {
    const Summary summary = importArchive(HistoryArchive{});
    EXPECT_EQ(summary, Summary{});
    EXPECT_EQ(summary.message(), "Nothing new to add.");
    EXPECT_EQ(stored().recordCount(), 0u);
}

TEST_F(HistoryImportTest, AKnownCustomExerciseWithAnotherIdMapsTheTrainingSessions) {
    HistoryArchive local;
    local.customExercises = {customEntry(9000005, Date{100})};
    importArchive(local);

    HistoryArchive archive;
    archive.customExercises = {customEntry(9000001, Date{100.0002})};
    archive.training = {test::trainingEntry(Date{1}, 9000001), test::trainingEntry(Date{2}, 42),
                        test::trainingEntry(Date{3}, 9000005)};
    const Summary summary = importArchive(archive);
    EXPECT_EQ(summary.customExercises, (Summary::Count{0, 1}));
    EXPECT_EQ(summary.training, (Summary::Count{3, 0}));

    const HistoryArchive after = stored();
    EXPECT_EQ(after.customExercises, local.customExercises);  // the local copy is left as it was
    ASSERT_EQ(after.training.size(), 3u);
    EXPECT_EQ(after.training[0].exerciseID, 9000005);
    EXPECT_EQ(after.training[1].exerciseID, 42);
    // Its exercise is not in the file: the local one with that id may be another.
    EXPECT_EQ(after.training[2].exerciseID, 9000006);
}

TEST_F(HistoryImportTest, AnIdClashIsRenumberedAndCarriedIntoTheTrainingSessions) {
    HistoryArchive local;
    local.customExercises = {customEntry(9000000, Date{10}), customEntry(9000003, Date{20})};
    importArchive(local);

    Exercise fromFile = test::customExercise(9000000);
    fromFile.origin = ExerciseOrigin::thisApp;
    fromFile.name = "Evening calm / long";
    HistoryArchive archive;
    archive.customExercises = {{9000000, bytesOf(CustomExercises::encode(fromFile)), Date{30}, Date{40}},
                               customEntry(9000009, Date{50})};
    archive.training = {test::trainingEntry(Date{1}, 9000000), test::trainingEntry(Date{2}, 9000009)};
    EXPECT_EQ(importArchive(archive).message(), "Added 4 records: 2 training sessions, 2 custom exercises.");

    Exercise expected = fromFile;
    expected.id = 9000004;
    expected.key = "custom_9000004";
    expected.origin = ExerciseOrigin::custom;
    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 4u);
    const HistoryArchive::CustomExercise& renumbered = after.customExercises[2];
    EXPECT_EQ(renumbered.exerciseID, 9000004);
    EXPECT_EQ(renumbered.json, bytesOf(CustomExercises::encode(expected)));
    EXPECT_EQ(renumbered.created, Date{30});
    EXPECT_EQ(renumbered.updated, Date{40});
    EXPECT_EQ(after.customExercises[3], archive.customExercises[1]);  // no clash: stored as it came
    EXPECT_EQ(after.training[0].exerciseID, 9000004);
    EXPECT_EQ(after.training[1].exerciseID, 9000009);
}

TEST_F(HistoryImportTest, ALaterEntryWithARenumberedIdIsRenumberedAgain) {
    HistoryArchive archive;
    archive.customExercises = {customEntry(9000001, Date{1}), customEntry(9000001, Date{2}),
                               customEntry(9000001, Date{1.0001})};
    archive.training = {test::trainingEntry(Date{1}, 9000001)};
    EXPECT_EQ(importArchive(archive).customExercises, (Summary::Count{2, 1}));
    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 2u);
    EXPECT_EQ(after.customExercises[0].exerciseID, 9000001);
    EXPECT_EQ(after.customExercises[1].exerciseID, 9000002);
    // The sessions stay with the first exercise of the file that had their id.
    EXPECT_EQ(after.training[0].exerciseID, 9000001);
}

// A hand-made entry whose JSON gives another id than the entry: it is stored under its JSON's id,
// and the file's sessions of either id follow it there.
TEST_F(HistoryImportTest, TheStoredIdOfANewExerciseIsTheOneItsJsonGives) {
    HistoryArchive archive;
    archive.customExercises = {customEntry(9000007, Date{1}, 9000008)};
    archive.training = {test::trainingEntry(Date{1}, 9000007), test::trainingEntry(Date{2}, 9000008)};
    importArchive(archive);
    const HistoryArchive after = stored();
    EXPECT_EQ(after.customExercises.at(0).exerciseID, 9000008);
    EXPECT_EQ(after.training.at(0).exerciseID, 9000008);
    EXPECT_EQ(after.training.at(1).exerciseID, 9000008);
}

// Sessions whose exercise the file does not hold (deleted on the other device): an id that an
// exercise here uses, or that the builder keeps for itself, would give them another exercise, or
// leave the builder no next id; a free one is kept.
TEST_F(HistoryImportTest, ASessionWhoseExerciseIsNotInTheFileNeverNamesAnExerciseHere) {
    HistoryArchive local;
    local.customExercises = {customEntry(9000002, Date{10})};
    importArchive(local);

    HistoryArchive archive;
    archive.training = {test::trainingEntry(Date{1}, 9000002),
                        test::trainingEntry(Date{2}, CustomExercises::lastID),
                        test::trainingEntry(Date{3}, 9000002), test::trainingEntry(Date{4}, 9000007),
                        test::trainingEntry(Date{5}, 3000004)};
    importArchive(archive);
    const HistoryArchive after = stored();
    std::vector<std::int64_t> sessions;
    for (const auto& session : after.training) sessions.push_back(session.exerciseID);
    EXPECT_THAT(sessions, ::testing::ElementsAre(9000003, 9000004, 9000003, 9000007, 3000004));
    EXPECT_EQ(after.customExercises, local.customExercises);
}

// A new id never lands on one that the file's sessions name, whose exercise the file may not hold
// (deleted on the other device): those sessions would come to name the renumbered exercise.
TEST_F(HistoryImportTest, ARenumberedExerciseSkipsTheIdsTheFilesSessionsName) {
    HistoryArchive local;
    local.customExercises = {customEntry(9000000, Date{10})};
    {
        ModelContainer container = test::openStore(file());
        test::fillStore(container, local);
    }
    HistoryArchive archive;
    archive.customExercises = {customEntry(9000000, Date{30})};
    archive.training = {test::trainingEntry(Date{1}, 9000000), test::trainingEntry(Date{2}, 9000001),
                        test::trainingEntry(Date{3}, 9000002)};
    importArchive(archive);
    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 2u);
    EXPECT_EQ(after.customExercises[1].exerciseID, 9000003);
    std::vector<std::int64_t> sessions;
    for (const auto& session : after.training) sessions.push_back(session.exerciseID);
    EXPECT_THAT(sessions, ::testing::ElementsAre(9000003, 9000001, 9000002));
}

// A file whose exercise has the largest integer as its id: it is renumbered, its sessions follow,
// and sessions naming such an id without their exercise get a free one; the builder still finds a
// next id.
TEST_F(HistoryImportTest, AnIdBeyondTheRangeNeverUsesItUp) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    HistoryArchive archive;
    archive.customExercises = {customEntry(largest, Date{30})};
    archive.training = {test::trainingEntry(Date{1}, largest), test::trainingEntry(Date{2}, largest - 1)};
    importArchive(archive);
    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 1u);
    EXPECT_EQ(after.customExercises[0].exerciseID, 9000000);
    EXPECT_EQ(after.training.at(0).exerciseID, 9000000);
    EXPECT_EQ(after.training.at(1).exerciseID, 9000001);
    const std::vector<std::int64_t> used = {after.customExercises[0].exerciseID, after.training[0].exerciseID,
                                            after.training[1].exerciseID};
    EXPECT_EQ(CustomExercises::nextID(used), 9000002);
}

// With the top id of the range in use here (kept from an older file), a clashing exercise still
// finds a free id, the lowest one, and its sessions follow.
TEST_F(HistoryImportTest, AtTheTopOfTheRangeAClashTakesTheLowestFreeId) {
    HistoryArchive local;
    local.customExercises = {customEntry(CustomExercises::lastID, Date{20}), customEntry(9000000, Date{10})};
    {
        ModelContainer container = test::openStore(file());
        test::fillStore(container, local);
    }
    HistoryArchive archive;
    archive.customExercises = {customEntry(CustomExercises::lastID, Date{700})};
    archive.training = {test::trainingEntry(Date{1}, CustomExercises::lastID)};
    importArchive(archive);
    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 3u);
    EXPECT_EQ(after.customExercises[2].exerciseID, 9000001);
    EXPECT_EQ(after.training.at(0).exerciseID, 9000001);
}

// A hand-made file: one id three times, and an entry whose JSON names an id already in use.
TEST_F(HistoryImportTest, AnEntryWhoseJsonCarriesAnIdInUseIsRenumberedByThatId) {
    HistoryArchive archive;
    archive.customExercises = {customEntry(9000001, Date{1}), customEntry(9000001, Date{2}),
                               customEntry(9000001, Date{3}), customEntry(9000007, Date{4}, 9000001)};
    archive.training = {test::trainingEntry(Date{1}, 9000007)};
    EXPECT_EQ(importArchive(archive).customExercises, (Summary::Count{4, 0}));
    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 4u);
    std::vector<std::int64_t> ids;
    for (const auto& entry : after.customExercises) {
        ids.push_back(entry.exerciseID);
        const Exercise exercise =
            CustomExercises::decode(std::string_view(reinterpret_cast<const char*>(entry.json.data()), entry.json.size()));
        EXPECT_EQ(exercise.id, entry.exerciseID);
        EXPECT_EQ(exercise.key, CustomExercises::key(entry.exerciseID));
    }
    EXPECT_THAT(ids, ::testing::ElementsAre(9000001, 9000002, 9000003, 9000004));
    EXPECT_EQ(after.training.at(0).exerciseID, 9000004);
}

// What an exercise of the file with an id becomes here, with the ids this device has given: a
// session of an exercise deleted here, the highest id the builder handed out.
struct GivenIDCase {
    const char* what;
    std::int64_t sessionHere;  // 0: none
    std::int64_t highestGiven;
    std::int64_t fileID;
    std::int64_t storedAs;
};

class ImportedExerciseID : public HistoryImportTest, public ::testing::WithParamInterface<GivenIDCase> {};

TEST_P(ImportedExerciseID, NeverTakesAnIdThisDeviceHasGivenNorABuiltInOne) {
    const GivenIDCase& given = GetParam();
    if (given.sessionHere != 0) {
        HistoryArchive local;
        local.training = {test::trainingEntry(Date{5}, given.sessionHere)};
        importArchive(local);
    }
    HistoryArchive archive;
    archive.customExercises = {customEntry(given.fileID, Date{30})};
    archive.training = {test::trainingEntry(Date{6}, given.fileID)};
    importArchive(archive, given.highestGiven);

    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 1u);
    const HistoryArchive::CustomExercise& imported = after.customExercises[0];
    EXPECT_EQ(imported.exerciseID, given.storedAs);
    const Exercise exercise = CustomExercises::decode(
        std::string_view(reinterpret_cast<const char*>(imported.json.data()), imported.json.size()));
    EXPECT_EQ(exercise.id, given.storedAs);
    EXPECT_EQ(exercise.key, CustomExercises::key(given.storedAs));
    // The file's session follows its exercise, unless that id is a built-in exercise's; the session
    // here keeps naming its own.
    const std::int64_t followed = CustomExercises::isCustom(given.fileID) ? given.storedAs : given.fileID;
    for (const HistoryArchive::Training& session : after.training)
        EXPECT_EQ(session.exerciseID, session.date == Date{6} ? followed : given.sessionHere);
}

INSTANTIATE_TEST_SUITE_P(
    HistoryImportTest, ImportedExerciseID,
    ::testing::Values(GivenIDCase{"SessionOfAnExerciseDeletedHere", 9000005, 0, 9000005, 9000006},
                      GivenIDCase{"BelowTheHighestGiven", 0, 9000010, 9000007, 9000011},
                      GivenIDCase{"TheHighestGiven", 0, 9000010, 9000010, 9000011},
                      GivenIDCase{"BuiltInExercise", 0, 0, 1000001, 9000000},
                      GivenIDCase{"AboveEverythingGiven", 9000005, 9000010, 9000020, 9000020},
                      GivenIDCase{"TheLastAnImportKeeps", 0, 0, CustomExercises::lastImportedID,
                                  CustomExercises::lastImportedID},
                      GivenIDCase{"InTheBuildersHalf", 9000005, 0, CustomExercises::lastImportedID + 1, 9000006},
                      GivenIDCase{"TheLargestInteger", 0, 0, std::numeric_limits<std::int64_t>::max(), 9000000}),
    [](const auto& tested) { return std::string(tested.param.what); });

TEST_F(HistoryImportTest, ValuesAreStoredAsTheFileHasThem) {
    HistoryArchive archive;
    HistoryArchive::TIRE tire = test::tireEntry(Date{1}, 999);
    tire.breathSMIP = {10, 20};
    tire.breathPeaks = {1};
    archive.tire = {tire};
    HistoryArchive::Training training = test::trainingEntry(Date{2}, 777);
    training.level = "not a level";
    training.inhaleDial = "Z";
    training.score = 7;
    training.breathData = Bytes{};
    training.traceData = Bytes{0, 1, 2};
    archive.training = {training};
    importArchive(archive);
    const HistoryArchive after = stored();
    EXPECT_EQ(after.tire, archive.tire);
    EXPECT_EQ(after.training, archive.training);
}

// A file's texts of a megabyte would have every list that shows them lay them out: they are cut
// to what the builder takes for a name, whole characters kept.
TEST_F(HistoryImportTest, LongTextsAreCutToTheBuildersNameLength) {
    const std::string accented = "e\xCC\x81";
    std::string huge = std::string(59, 'n') + accented;
    huge.resize(1'000'000, 'x');
    const std::string cut = std::string(59, 'n') + accented;
    HistoryArchive archive;
    HistoryArchive::Training training = test::trainingEntry(Date{2}, 9000001);
    training.exerciseName = training.level = training.inhaleDial = training.exhaleDial = huge;
    Exercise exercise = test::customExercise(9000001);
    exercise.name = huge;
    archive.training = {training, test::trainingEntry(Date{3})};
    archive.customExercises = {{9000001, bytesOf(CustomExercises::encode(exercise)), Date{1}, Date{2}}};
    importArchive(archive);

    const HistoryArchive after = stored();
    ASSERT_EQ(after.training.size(), 2u);
    EXPECT_EQ(after.training[0].exerciseName, cut);
    EXPECT_EQ(after.training[0].level, cut);
    EXPECT_EQ(after.training[0].inhaleDial, cut);
    EXPECT_EQ(after.training[0].exhaleDial, cut);
    EXPECT_EQ(after.training[1], archive.training[1]);  // short texts stay as they are
    ASSERT_EQ(after.customExercises.size(), 1u);
    exercise.name = cut;
    EXPECT_EQ(CustomExercises::decode(std::string_view(reinterpret_cast<const char*>(after.customExercises[0].json.data()),
                                                       after.customExercises[0].json.size())),
              exercise);
}

// One character of a base letter and a million combining marks passes any count of characters:
// texts are cut by bytes too, the name's last character left out whole, and an exercise's other
// texts keep a few kilobytes.
TEST_F(HistoryImportTest, ALongCharacterAndLongInstructionsAreCutByBytes) {
    std::string heavy = "a";
    for (int i = 0; i < 1'000'000; ++i) heavy += "\xCC\x81";
    const std::string name = "Box " + heavy;
    const std::string text(100'000, 't');
    HistoryArchive archive;
    HistoryArchive::Training training = test::trainingEntry(Date{2}, 9000001);
    training.exerciseName = training.level = name;
    Exercise exercise = test::customExercise(9000001);
    exercise.name = name;
    exercise.description = text;
    exercise.chapterTitle = exercise.originNote = text;
    exercise.patterns = {{1, {Exercise::Segment{.text = heavy}, Exercise::Segment{.text = "EXHALE"}}}};
    archive.training = {training};
    archive.customExercises = {{9000001, bytesOf(CustomExercises::encode(exercise)), Date{1}, Date{2}}};
    importArchive(archive);

    const HistoryArchive after = stored();
    ASSERT_EQ(after.training.size(), 1u);
    EXPECT_EQ(after.training[0].exerciseName, "Box ");
    EXPECT_EQ(after.training[0].level, "Box ");
    ASSERT_EQ(after.customExercises.size(), 1u);
    const Exercise imported = CustomExercises::decode(std::string_view(
        reinterpret_cast<const char*>(after.customExercises[0].json.data()), after.customExercises[0].json.size()));
    EXPECT_EQ(imported.name, "Box ");
    EXPECT_EQ(imported.description, text.substr(0, CustomExercises::textBytesLimit));
    EXPECT_EQ(imported.chapterTitle, text.substr(0, CustomExercises::textBytesLimit));
    EXPECT_EQ(imported.originNote, text.substr(0, CustomExercises::textBytesLimit));
    ASSERT_EQ(imported.patterns.size(), 1u);
    EXPECT_EQ(imported.patterns[0].segments[0].text, "");  // one character of 2 MB, left out whole
    EXPECT_EQ(imported.patterns[0].segments[1].text, "EXHALE");
}

// A name that is one character over the byte limit would be left with no whole character, and
// its row with a blank title: it keeps that character's first code points instead.
TEST_F(HistoryImportTest, ANameOfOneCharacterOverTheLimitKeepsItsFirstCodePoints) {
    std::string heavy = "a";
    for (int i = 0; i < 1'000'000; ++i) heavy += "\xCC\x81";
    // The letter and 119 marks of 2 bytes: a 120th would pass the limit.
    const std::string kept = heavy.substr(0, 1 + 2 * 119);
    ASSERT_EQ(CustomExercises::nameBytesLimit, 240u);
    HistoryArchive archive;
    HistoryArchive::Training training = test::trainingEntry(Date{2}, 9000001);
    training.exerciseName = heavy;
    Exercise exercise = test::customExercise(9000001);
    exercise.name = heavy;
    archive.training = {training};
    archive.customExercises = {{9000001, bytesOf(CustomExercises::encode(exercise)), Date{1}, Date{2}}};
    importArchive(archive);

    const HistoryArchive after = stored();
    ASSERT_EQ(after.training.size(), 1u);
    EXPECT_EQ(after.training[0].exerciseName, kept);
    ASSERT_EQ(after.customExercises.size(), 1u);
    EXPECT_EQ(CustomExercises::decode(std::string_view(reinterpret_cast<const char*>(after.customExercises[0].json.data()),
                                                       after.customExercises[0].json.size()))
                  .name,
              kept);
}

TEST_F(HistoryImportTest, ASuccessfulImportIsAnnouncedAndLeavesTheCallersContextAlone) {
    ModelContainer container = test::openStore(file());
    ModelContext& main = container.mainContext();
    auto pending = std::make_shared<LungTestRecord>(Date{7}, 1, 2, 3, 4, 5, 6);
    main.insert(pending);
    int saves = 0;
    const Subscription subscription = ModelContext::observeSaves([&](const ModelContext&) { ++saves; });

    mixedArchive().importRecords(main, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(main.hasChanges());
    EXPECT_FALSE(pending->id().has_value());
    EXPECT_EQ(stored().lungTests.size(), 2u);

    HistoryArchive broken = mixedArchive();
    broken.customExercises[1].json = bytesOf("{}");
    EXPECT_THROW(broken.importRecords(main, 0), DecodingError);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(main.hasChanges());
}

// The import runs on its own thread and picks its ids before it saves; a builder's save of a new
// exercise takes one of them meanwhile (it holds the store's write lock while the import plans, and
// commits once the import waits for the lock). The two exercises still end with two ids, and the
// file's session follows the imported one.
TEST_F(HistoryImportTest, AnImportAndABuilderSaveAtTheSameTimeGiveTwoIds) {
    ModelContainer app = test::openStore(file());
    std::shared_ptr<ModelContext> background = app.mainContext().backgroundContext();
    HistoryArchive archive;
    archive.customExercises = {customEntry(9000000, Date{70})};
    archive.training = {test::trainingEntry(Date{100}, 9000000)};

    SqliteConnection builder(file(), SqliteConnection::Mode::readWrite);
    builder.execute("BEGIN IMMEDIATE");
    std::optional<Summary> summary;
    std::thread importing([&] { summary = archive.importRecords(*background, 0); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // planned, and waiting for the lock
    RecordTable<CustomExerciseRecord>::operations().insert(
        builder, CustomExerciseRecord(test::customExercise(9000000), Date{60}));
    builder.execute("COMMIT");
    importing.join();

    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->customExercises.added, 1);
    const HistoryArchive after = stored();
    ASSERT_EQ(after.customExercises.size(), 2u);
    EXPECT_EQ(after.customExercises[0].exerciseID, 9000000);
    EXPECT_EQ(after.customExercises[0].created, Date{60});
    EXPECT_EQ(after.customExercises[1].exerciseID, 9000001);
    ASSERT_EQ(after.training.size(), 1u);
    EXPECT_EQ(after.training[0].exerciseID, 9000001);
}

TEST(HistoryImportSummary, SentencesNameWhatWasAddedAndSkipped) {
    const auto summary = [](Summary::Count lung, Summary::Count training, Summary::Count apnea,
                            Summary::Count tire, Summary::Count custom) {
        return Summary{lung, training, apnea, tire, custom};
    };
    EXPECT_EQ(summary({2, 0}, {1, 0}, {}, {}, {}).message(),
              "Added 3 records: 2 lung tests, 1 training session.");
    EXPECT_EQ(summary({}, {}, {1, 1}, {}, {}).message(),
              "Added 1 record: 1 apnea test. Skipped 1 that was already here.");
    EXPECT_EQ(summary({0, 12}, {}, {}, {}, {}).message(),
              "Nothing new to add. Skipped 12 that were already here.");
    EXPECT_EQ(summary({0, 1}, {0, 1}, {}, {1, 1}, {2, 1}).message(),
              "Added 3 records: 1 TIRE test, 2 custom exercises. Skipped 4 that were already here.");
    EXPECT_EQ(summary({}, {}, {}, {}, {1, 0}).message(), "Added 1 record: 1 custom exercise.");
    EXPECT_EQ(summary({}, {2, 0}, {3, 0}, {}, {}).message(),
              "Added 5 records: 2 training sessions, 3 apnea tests.");
    EXPECT_EQ(summary({1000000, 0}, {}, {}, {}, {}).message(), "Added 1000000 records: 1000000 lung tests.");
    EXPECT_EQ(Summary{}.message(), "Nothing new to add.");
    EXPECT_EQ(summary({1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}).added(), 25);
    EXPECT_EQ(summary({1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}).skipped(), 30);
}

}  // namespace
}  // namespace ventaro
