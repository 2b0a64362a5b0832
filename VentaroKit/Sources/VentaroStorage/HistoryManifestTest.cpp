/*
 * Checks the key sets from three sides: read from a store file, parsed from JSON, and applied to
 * an archive. The store tests share a fixture that opens a store in a temporary folder, while the
 * others build their input in memory. A key is the date's value times 1000, rounded to a whole
 * number, so Date{1.5} is expected as 1500.
 */
#include "VentaroStorage/HistoryManifest.h"

#include <limits>

#include <gtest/gtest.h>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace {

class HistoryManifestStoreTest : public ::testing::Test {
protected:
    HistoryManifestStoreTest() : container(test::openStore(folder.path() / "history.store")) {}

    ModelContext& context() { return container.mainContext(); }

    // Must stay above container: members are built in declaration order and the constructor needs
    // the folder's path to open the store. Destruction runs in reverse, so the container goes
    // before the folder.
    test::TemporaryFolder folder;
    ModelContainer container;
};

// Empty kinds are still written as empty arrays, because fromJson requires all four members. The
// exact text also fixes their order.
TEST_F(HistoryManifestStoreTest, EmptyStoreListsNothing) {
    const HistoryManifest manifest = HistoryManifest::snapshot(context());
    EXPECT_EQ(manifest, HistoryManifest{});
    EXPECT_EQ(manifest.toJson().dump(), R"({"lungTests":[],"training":[],"apnea":[],"tire":[]})");
}

TEST_F(HistoryManifestStoreTest, ListsTheDateKeysOfEachKindButNoCustomExercises) {
    context().insert(std::make_shared<LungTestRecord>(Date{1.5}, 0, 0, 0, 0, 0, 0));
    // -2.0004 scales to -2000.4 and rounds to -2000, so negative dates take the nearest key as
    // well.
    context().insert(std::make_shared<LungTestRecord>(Date{-2.0004}, 0, 0, 0, 0, 0, 0));
    // Less than half a millisecond apart: one key.
    context().insert(std::make_shared<TrainingRecord>(Date{10.0001}, 1, "", "", 0, std::nullopt, std::nullopt,
                                                      std::nullopt, std::nullopt, 0, DialSetting{}));
    context().insert(std::make_shared<TrainingRecord>(Date{10.0004}, 1, "", "", 0, std::nullopt, std::nullopt,
                                                      std::nullopt, std::nullopt, 0, DialSetting{}));
    // This date and the next scale to 0.5 and -0.5. Together they pin the rounding: half to even
    // would give 0 for both, and half upwards would give 0 for the second.
    context().insert(std::make_shared<ApneaRecord>(Date{0.0005}, 60, 0));
    context().insert(std::make_shared<TIRERecord>(Date{-0.0005}, std::vector<TIRETest::Breath>{}));
    // If custom exercises leaked into a set, this one would appear there as 7000.
    context().insert(
        std::make_shared<CustomExerciseRecord>(CustomExerciseRecordValues{9000001, {}, Date{7}, Date{7}}));
    context().save();

    const HistoryManifest manifest = HistoryManifest::snapshot(context());
    EXPECT_EQ(manifest.lungTests, (std::set<std::int64_t>{1500, -2000}));
    EXPECT_EQ(manifest.training, (std::set<std::int64_t>{10000}));
    EXPECT_EQ(manifest.apnea, (std::set<std::int64_t>{1}));  // halves away from zero
    EXPECT_EQ(manifest.tire, (std::set<std::int64_t>{-1}));
}

TEST_F(HistoryManifestStoreTest, ADateWithoutAKeyMakesTheManifestFail) {
    // One finite value too large for 64 bits, then the two kinds of value that no integer can
    // represent.
    for (double date :
         {1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        auto record = std::make_shared<ApneaRecord>(Date{date}, 60, 0);
        context().insert(record);
        context().save();
        EXPECT_THROW(HistoryManifest::snapshot(context()), DatabaseError) << date;
        // Removed again so that each round faces a single bad date, and so that the last check can
        // show the same store becoming readable once no bad date is left.
        context().remove(record);
        context().save();
    }
    EXPECT_NO_THROW(HistoryManifest::snapshot(context()));
}

// A number counts by its value, not its spelling: 3, 3 and 3.0 become the one key 3, while 1.5 in
// the list below is refused. The largest 64-bit integer is accepted and the next one up is not.
TEST(HistoryManifest, JsonNeedsAllFourMembersAndCountsRepeatedKeysOnce) {
    const HistoryManifest manifest = HistoryManifest::fromJson(json::parse(
        R"({"tire":[5],"apnea":[],"training":[3,3,-4,3.0],"lungTests":[9223372036854775807],"extra":{"x":1}})"));
    EXPECT_EQ(manifest.lungTests, (std::set<std::int64_t>{std::numeric_limits<std::int64_t>::max()}));
    EXPECT_EQ(manifest.training, (std::set<std::int64_t>{-4, 3}));
    EXPECT_EQ(manifest.apnea, std::set<std::int64_t>{});
    EXPECT_EQ(manifest.tire, (std::set<std::int64_t>{5}));
    // toJson returns OrderedJson, so the round trip goes through that overload of fromJson.
    EXPECT_EQ(HistoryManifest::fromJson(manifest.toJson()), manifest);

    // Each text breaks one rule: a member that is absent, null or an object, then an element that
    // is fractional, a string, null or one past the 64-bit maximum, and last an array in place of
    // the outer object.
    for (const char* text : {
             R"({"lungTests":[],"training":[],"apnea":[]})",
             R"({"lungTests":[],"training":[],"apnea":[],"tire":null})",
             R"({"lungTests":[],"training":[],"apnea":[],"tire":{}})",
             R"({"lungTests":[1.5],"training":[],"apnea":[],"tire":[]})",
             R"({"lungTests":["1"],"training":[],"apnea":[],"tire":[]})",
             R"({"lungTests":[null],"training":[],"apnea":[],"tire":[]})",
             R"({"lungTests":[9223372036854775808],"training":[],"apnea":[],"tire":[]})",
             R"([[],[],[],[]])",
         })
        EXPECT_THROW(HistoryManifest::fromJson(json::parse(text)), DecodingError) << text;
}

// Training has a third entry: 2.0004 and 2 share the key 2000, which lets a test see that one
// listed key removes both.
HistoryArchive snapshotWithTwoOfEach() {
    HistoryArchive archive;
    archive.lungTests = {test::lungTestEntry(Date{1}), test::lungTestEntry(Date{2})};
    archive.training = {test::trainingEntry(Date{1}), test::trainingEntry(Date{2.0004}),
                        test::trainingEntry(Date{2})};
    archive.apnea = {test::apneaEntry(Date{1}), test::apneaEntry(Date{2})};
    archive.tire = {test::tireEntry(Date{1}), test::tireEntry(Date{2})};
    archive.customExercises = {{9000001, {}, Date{}, Date{}}, {9000002, {}, Date{}, Date{}}};
    return archive;
}

TEST(HistoryManifest, MissingKeepsWhatThePeerDoesNotListOfEachKind) {
    const HistoryArchive snapshot = snapshotWithTwoOfEach();

    // Every dated entry is listed here, so the two records left are the custom exercises.
    const HistoryArchive all = snapshot.missing({{1000, 2000}, {1000, 2000}, {1000, 2000}, {1000, 2000}});
    EXPECT_EQ(all.recordCount(), 2u);
    EXPECT_EQ(all.customExercises, snapshot.customExercises);
    EXPECT_EQ(all.exported, snapshot.exported);
    EXPECT_EQ(all.format, snapshot.format);

    // A peer that lists nothing gets an equal archive, which covers the header fields and the
    // order of the entries as well.
    EXPECT_EQ(snapshot.missing({}), snapshot);

    // A training key removes no lung test; both training sessions that round to 2000 go.
    const HistoryArchive some = snapshot.missing({{}, {2000}, {1000}, {}});
    EXPECT_EQ(some.lungTests, snapshot.lungTests);
    EXPECT_EQ(some.training, (std::vector<HistoryArchive::Training>{snapshot.training[0]}));
    EXPECT_EQ(some.apnea, (std::vector<HistoryArchive::Apnea>{snapshot.apnea[1]}));
    EXPECT_EQ(some.tire, snapshot.tire);
}

TEST(HistoryManifest, MissingKeepsEntriesWhoseKeyCannotBeComputed) {
    HistoryArchive snapshot;
    snapshot.lungTests = {test::lungTestEntry(Date{1e300}),
                          test::lungTestEntry(Date{std::numeric_limits<double>::quiet_NaN()}),
                          test::lungTestEntry(Date{1})};
    // The 64-bit maximum is listed on purpose. If 1e300 were clamped to it instead of having no
    // key, that entry would count as known to the peer and be dropped.
    const HistoryArchive missing =
        snapshot.missing({{1000, std::numeric_limits<std::int64_t>::max()}, {}, {}, {}});
    // An assertion that stops the test, since the next line indexes the vector.
    ASSERT_EQ(missing.lungTests.size(), 2u);
    // The NaN entry is covered by the size alone, because NaN does not compare equal even to
    // itself.
    EXPECT_EQ(missing.lungTests[0].date, Date{1e300});
}

}  // namespace
}  // namespace ventaro
