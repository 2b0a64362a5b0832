/*
 * Checks the way of history records from a store file into an archive, on to the file's text and
 * back. The tests on HistoryArchiveStoreTest save entries through one container and take the
 * snapshot through another, so that what they compare has been through the store. The others work
 * on archives in memory and edit the JSON between encoding and decoding. Many share
 * goldenArchive(), whose encoded form is also kept as a data file, so a change to its values or to
 * the format needs that file changed as well.
 */
#include "VentaroStorage/HistoryArchive.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroCore/Json.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace {

using ::testing::HasSubstr;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Binary mode keeps line ends as they are, which a comparison byte for byte needs. A file that
// can't be opened gives an empty string, so the caller has to check for that.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exact text that goldenArchive() must encode to; the folder comes from the build's definition
// of VENTARO_TEST_DATA.
const std::filesystem::path goldenFile = std::filesystem::path(VENTARO_TEST_DATA) / "history-golden.json";

// Every kind, optional values present and absent, empty and absent blobs, non-ASCII text and "/".
// Dates are binary fractions, so that they pass through seconds since 1970 unchanged.
HistoryArchive goldenArchive() {
    // Entries stand in ascending order of date within each list, because a snapshot sorts them and
    // is compared with this archive as a whole.
    HistoryArchive archive;
    archive.exported = Date::fromUnix(1772874900);
    // The second entry holds numbers that are hard to print: 0.1 has no exact binary form, and
    // 1e-7 and 1e21 are far apart in size, yet each must read back as the same double.
    archive.lungTests = {
        {Date::fromUnix(1772788500.5), 4.25, 95.5, 120, 7.5, 9.75, 42},
        {Date::fromUnix(1772874000), 0, -1.5, 1e-7, 123456.789, 0.1, 1e21},
    };
    HistoryArchive::Training full =
        TrainingRecord(Date::fromUnix(1772874600.25), 9000001, "Atem/Übung “Box” 呼吸 🫁", "expert",
                       600, 0.875, 72, 14.5, 61.25, 58, DialSetting{"C", "4"})
            .backingData();
    full.apneaPersonalBest = 185.5;
    full.breathData = Bytes{0xfb, 0xff, 0xbf};
    full.traceData = Bytes{0, 0, 0, 0, 0, 0, 0x80, 0x3f, 0xcd, 0xcc, 0xcc, 0x3d};
    // Present but empty, unlike the optional values that are never set here: it is written as an
    // empty string, while an absent one has no key at all.
    full.heartRateData = Bytes{};
    full.phaseData = bytesOf(R"([{"text":"Breathe in / out"}])");
    HistoryArchive::Training bare =
        TrainingRecord(Date::fromUnix(1772874700), 1000001, "Quiet \"calm\"\n", "beginner", 300.5,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, DialSetting{"F", "6"})
            .backingData();
    archive.training = {full, bare};
    HistoryArchive::Apnea hold = ApneaRecord(Date::fromUnix(1772874800), 185.5, 120).backingData();
    hold.firstContraction = 95.25;
    hold.heartRateData = bytesOf(R"([{"time":0,"value":62}])");
    hold.oxygenData = Bytes{};
    archive.apnea = {hold, ApneaRecord(Date::fromUnix(1772874850), 60, 0).backingData()};
    HistoryArchive::TIRE tire = test::tireEntry(Date::fromUnix(1772874860), 30.5);
    tire.peakPressure = 55.25;
    tire.breathSMIP = {10, 20.5};
    tire.breathPeaks = {-3, 55.25};
    archive.tire = {tire};
    archive.customExercises = {{9000001, bytesOf(R"({"id":9000001,"key":"custom_9000001","name":"Box"})"),
                                Date::fromUnix(1772700000), Date::fromUnix(1772800000.75)}};
    return archive;
}

// Saves the archive's entries as records of a new store file.
void fillStore(const std::filesystem::path& file, const HistoryArchive& archive) {
    // The container is gone when this returns, so a later snapshot depends on what reached the
    // store file.
    ModelContainer container = test::openStore(file);
    test::fillStore(container, archive);
}

class HistoryArchiveStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "history.store"; }

    // The archive is returned by value and outlives the container it was read through.
    HistoryArchive snapshot(Date exported) {
        ModelContainer container = test::openStore(file(), true);
        return HistoryArchive::snapshot(container.mainContext(), exported);
    }

    test::TemporaryFolder folder;
};

TEST_F(HistoryArchiveStoreTest, GoldenStoreEncodesByteForByteAndDecodesBack) {
    // Three separate comparisons: store to archive, archive to text, and text to archive. The last
    // one decodes the kept file and not the text just encoded, so that an encoder and a decoder
    // that are wrong in the same way can't agree with each other.
    const HistoryArchive golden = goldenArchive();
    fillStore(file(), golden);
    const HistoryArchive archive = snapshot(golden.exported);
    EXPECT_EQ(archive, golden);

    const std::string expected = readFile(goldenFile);
    // A missing data file reads as empty; stopping here gives a clearer failure than the
    // comparisons below would.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(archive.encoded(), expected);
    EXPECT_EQ(HistoryArchive::decode(expected), golden);
}

TEST_F(HistoryArchiveStoreTest, EmptyStoreHasEveryKeyWithEmptyLists) {
    fillStore(file(), {});
    const HistoryArchive archive = snapshot(Date{5});
    EXPECT_EQ(archive.format, "ventaro-history");
    EXPECT_EQ(archive.version, 1);
    EXPECT_EQ(archive.recordCount(), 0u);
    const Json file = json::parse(archive.encoded());
    // The eight keys are "format", "version", "exported" and the five lists.
    EXPECT_EQ(file.size(), 8u);
    for (const char* list : {"lungTests", "training", "apnea", "tire", "customExercises"})
        EXPECT_EQ(file.at(list), Json::array()) << list;
    // Date counts from the start of 2001, which is 978307200 seconds after 1970, so Date{5} is
    // written as 978307205.
    EXPECT_EQ(file.at("exported").get<double>(), 978307205);
}

// Records sorted by date whatever order they were saved in; equal dates keep the saved order.
TEST_F(HistoryArchiveStoreTest, SnapshotSortsByDateAndKeepsTheSavedOrderOfEqualDates) {
    HistoryArchive saved;
    // The second number, the vital capacity, serves as a label for the saved position. Dates 30,
    // 10, 30, 20 sort to 10, 20, 30, 30, which gives the labels 2, 4, 1, 3, with 1 before 3
    // because it was saved first.
    saved.lungTests = {test::lungTestEntry(Date{30}, 1), test::lungTestEntry(Date{10}, 2),
                       test::lungTestEntry(Date{30}, 3), test::lungTestEntry(Date{20}, 4)};
    // The creation dates are 8 and 7, the update dates 1 and 9: sorting by creation puts 9000001
    // first, while sorting by update or keeping the saved order would put 9000002 first.
    saved.customExercises = {{9000002, {}, Date{8}, Date{1}}, {9000001, {}, Date{7}, Date{9}}};
    fillStore(file(), saved);
    const HistoryArchive archive = snapshot(Date{});
    std::vector<double> order;
    for (const auto& entry : archive.lungTests) order.push_back(entry.vitalCapacity);
    EXPECT_EQ(order, (std::vector<double>{2, 4, 1, 3}));
    ASSERT_EQ(archive.customExercises.size(), 2u);
    EXPECT_EQ(archive.customExercises[0].exerciseID, 9000001);
}

// A random store of every kind; dates are compared by their millisecond keys, as the seconds
// since 1970 in the file may move a date by a rounding step.
TEST_F(HistoryArchiveStoreTest, SeededStoreRoundTripsThroughTheFile) {
    // The fixed seed gives the same data on every run, so a failure can be repeated.
    std::mt19937_64 random(20260307);
    std::uniform_real_distribution<double> real(-1e6, 1e6);
    // The range reaches back past 1970: -1e9 seconds from the start of 2001 is about -21.7 million
    // as a Unix time, so negative times are written too.
    std::uniform_real_distribution<double> seconds(-1e9, 2e9);
    const auto date = [&] { return Date{seconds(random)}; };
    const auto maybe = [&] { return random() % 3 != 0; };
    // Absent one time in four; otherwise 0 to 199 bytes, so that a blob which is present but empty
    // can occur as well.
    const auto blob = [&]() -> std::optional<Bytes> {
        if (random() % 4 == 0) return std::nullopt;
        Bytes bytes(random() % 200);
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        return bytes;
    };
    const auto text = [&] {
        // Empty text, a slash, non-ASCII characters, and the quotes, backslash and control
        // characters that JSON has to escape.
        static const std::vector<std::string> texts{"", "Box/breathing", "Ätemübung 呼吸 🫁",
                                                    "a\"b\\c\t\n\x01"};
        return texts[random() % texts.size()];
    };
    HistoryArchive saved;
    for (int i = 0; i < 40; ++i) {
        saved.lungTests.push_back(
            {date(), real(random), real(random), real(random), real(random), real(random), real(random)});
        HistoryArchive::Training training = test::trainingEntry(date(), static_cast<std::int64_t>(random()));
        training.exerciseName = text();
        training.level = text();
        training.totalTime = real(random);
        if (maybe()) training.compliance = real(random);
        // Takes the whole 64-bit range, negative numbers included. Most such values lie beyond
        // 2^53, where a double no longer holds every integer, so reading them through a double
        // would change them.
        if (maybe()) training.score = static_cast<std::int64_t>(random());
        if (maybe()) training.averagePower = real(random);
        if (maybe()) training.maxInhalePressure = real(random);
        training.breathCount = static_cast<std::int64_t>(random() % 1000);
        training.inhaleDial = text();
        training.exhaleDial = text();
        if (maybe()) training.apneaPersonalBest = real(random);
        training.breathData = blob();
        training.traceData = blob();
        training.heartRateData = blob();
        training.phaseData = blob();
        training.oxygenData = blob();
        training.perfusionData = blob();
        saved.training.push_back(training);
        HistoryArchive::Apnea apnea = test::apneaEntry(date(), real(random));
        apnea.breatheUp = real(random);
        if (maybe()) apnea.firstContraction = real(random);
        apnea.heartRateData = blob();
        apnea.oxygenData = blob();
        apnea.perfusionData = blob();
        saved.apnea.push_back(apnea);
        HistoryArchive::TIRE tire = test::tireEntry(date(), real(random));
        tire.peakPressure = real(random);
        for (std::size_t n = random() % 7; n > 0; --n) tire.breathSMIP.push_back(real(random));
        for (std::size_t n = random() % 7; n > 0; --n) tire.breathPeaks.push_back(real(random));
        for (std::size_t n = random() % 7; n > 0; --n) tire.breathDurations.push_back(real(random));
        saved.tire.push_back(tire);
        // An exercise's JSON is not optional, so an absent blob becomes an empty one. The bytes
        // are random and no JSON at all: encoding and decoding an archive must carry them without
        // parsing them.
        saved.customExercises.push_back(
            {static_cast<std::int64_t>(random()), blob().value_or(Bytes{}), date(), date()});
    }
    fillStore(file(), saved);
    const HistoryArchive archive = snapshot(date());
    // 40 rounds with one entry of each of the five kinds.
    ASSERT_EQ(archive.recordCount(), 200u);

    // Works on a copy and puts each date's millisecond key in place of its seconds, so that == can
    // compare whole archives. The resulting dates are only good for comparing. The keys stay near
    // 2e12 at most, well within what a double holds exactly.
    const auto byKeys = [](HistoryArchive a) {
        const auto rounded = [](Date& d) { d = Date{static_cast<double>(*d.identityKey())}; };
        rounded(a.exported);
        for (auto& e : a.lungTests) rounded(e.date);
        for (auto& e : a.training) rounded(e.date);
        for (auto& e : a.apnea) rounded(e.date);
        for (auto& e : a.tire) rounded(e.date);
        for (auto& e : a.customExercises) {
            rounded(e.created);
            rounded(e.updated);
        }
        return a;
    };
    EXPECT_EQ(byKeys(HistoryArchive::decode(archive.encoded())), byKeys(archive));
}

TEST_F(HistoryArchiveStoreTest, ANumberThatIsNotFiniteMakesTheExportFail) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One case for each place where a number can stand: a plain property, an optional one, a list
    // of numbers and a date.
    std::vector<HistoryArchive> cases(4, goldenArchive());
    cases[0].lungTests[1].vitalCapacity = nan;
    cases[1].training[1].compliance = -inf;
    cases[2].tire[0].breathSMIP.push_back(nan);
    cases[3].apnea[0].date = Date{inf};
    for (const HistoryArchive& archive : cases) {
        fillStore(file(), archive);
        EXPECT_THROW(snapshot(Date{}).encoded(), EncodingError);
        // Every case uses the same path, so the store has to go before the next one is filled;
        // otherwise the earlier bad record would still be there and could cause the next failure.
        std::filesystem::remove(file());
    }
    try {
        cases[0].encoded();
    } catch (const EncodingError& error) {
        EXPECT_THAT(error.what(), HasSubstr("vitalCapacity"));
        // Entries are counted from 1 in messages, so the changed lungTests[1] is entry 2.
        EXPECT_THAT(error.what(), HasSubstr("lungTests, entry 2"));
    }
}

// −0.0 in every double field of every record kind is written so that it reads back as −0.0: a
// second export is the same text, and every value keeps its sign. (Dates are written as Unix
// times, so no date is written as a zero from −0.0.)
TEST(HistoryArchive, NegativeZeroKeepsItsSignThroughTheFile) {
    // Every double below is set to this value, optional ones and list elements included. A new
    // double property of a record needs a line here, a place in the collected values and a higher
    // count.
    constexpr double z = -0.0;
    const Date zero = Date::fromUnix(1772874900);
    HistoryArchive archive;
    archive.exported = zero;
    archive.lungTests = {{zero, z, z, z, z, z, z}};
    HistoryArchive::Training training;
    training.date = zero;
    training.totalTime = z;
    training.compliance = z;
    training.averagePower = z;
    training.maxInhalePressure = z;
    training.apneaPersonalBest = z;
    archive.training = {training};
    HistoryArchive::Apnea apnea;
    apnea.date = zero;
    apnea.duration = z;
    apnea.breatheUp = z;
    apnea.firstContraction = z;
    archive.apnea = {apnea};
    HistoryArchive::TIRE tire;
    tire.date = zero;
    tire.totalSMIP = z;
    tire.peakPressure = z;
    tire.breathSMIP = {z, z};
    tire.breathPeaks = {z};
    tire.breathDurations = {z};
    archive.tire = {tire};
    HistoryArchive::CustomExercise exercise;
    exercise.exerciseID = 9000001;
    exercise.json = Bytes{'{', '}'};
    exercise.created = zero;
    exercise.updated = zero;
    archive.customExercises = {exercise};

    const std::string text = archive.encoded();
    const HistoryArchive read = HistoryArchive::decode(text);
    // Comparing the texts shows a lost sign, which comparing the archives does not: -0.0 == 0.0 is
    // true.
    EXPECT_EQ(read.encoded(), text);
    EXPECT_EQ(read, archive);
    // Gathers every double that was read back. An optional value that got lost counts as 1 and so
    // fails the comparison with zero below.
    std::vector<double> values;
    for (const auto& entry : read.lungTests)
        values.insert(values.end(), {entry.vitalCapacity,
                                     entry.maxInspiratoryPressure, entry.maxExpiratoryPressure,
                                     entry.peakInspiratoryFlow, entry.peakExpiratoryFlow, entry.totalTime});
    for (const auto& entry : read.training)
        values.insert(values.end(), {entry.totalTime,
                                     entry.compliance.value_or(1), entry.averagePower.value_or(1),
                                     entry.maxInhalePressure.value_or(1), entry.apneaPersonalBest.value_or(1)});
    for (const auto& entry : read.apnea)
        values.insert(values.end(), {entry.duration, entry.breatheUp,
                                     entry.firstContraction.value_or(1)});
    for (const auto& entry : read.tire) {
        values.insert(values.end(), {entry.totalSMIP, entry.peakPressure});
        for (const auto* list : {&entry.breathSMIP, &entry.breathPeaks, &entry.breathDurations})
            values.insert(values.end(), list->begin(), list->end());
    }
    // 6 from the lung test, 5 from the training session, 3 from the apnea test, and 2 + 2 + 1 + 1
    // from the TIRE test. The count guards against list elements that were dropped, which the loop
    // below could not notice.
    ASSERT_EQ(values.size(), 20u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Both checks are needed: equality accepts either zero, and the sign bit alone would
        // accept any negative number.
        EXPECT_EQ(values[i], 0.0) << i;
        EXPECT_TRUE(std::signbit(values[i])) << i;
    }
}

TEST(HistoryArchive, AbsentOptionalsAreLeftOutAndNullReadsAsAbsent) {
    const Json file = json::parse(goldenArchive().encoded());
    // The second golden session, the one made without any optional value.
    const Json& bare = file.at("training").at(1);
    for (const char* key :
         {"compliance", "score", "averagePower", "maxInhalePressure", "apneaPersonalBest", "breathData",
          "traceData", "heartRateData", "phaseData", "oxygenData", "perfusionData"})
        EXPECT_FALSE(bare.contains(key)) << key;
    // The first session's blob is empty but present, and must stay distinct from an absent one.
    EXPECT_EQ(file.at("training").at(0).at("heartRateData"), "");

    // The nulls go into entries where these values are absent, so the result must equal the
    // unchanged archive. The remaining optional keys stay left out, which puts both forms of
    // absence in one entry.
    Json withNulls = file;
    for (const char* key : {"compliance", "score", "traceData"}) withNulls["training"][1][key] = nullptr;
    withNulls["apnea"][1]["firstContraction"] = nullptr;
    EXPECT_EQ(HistoryArchive::decode(withNulls.dump()), goldenArchive());
}

TEST(HistoryArchive, KeysInAnyOrderAndUnknownKeysAreAccepted) {
    OrderedJson file = json::parseOrdered(goldenArchive().encoded());
    OrderedJson reversed;
    for (auto it = file.items().begin(); it != file.items().end(); ++it) reversed[it.key()] = it.value();
    // Unknown values hold containers of their own, here an array with an object inside, so the
    // decoder has to pass over the whole value and not just its first bracket.
    reversed["extra"] = {{"nested", {1, 2, {{"deep", nullptr}}}}};
    // The same inside entries: after the unknown value the entry must still be completed with all
    // its known properties.
    reversed["training"][0]["unknown"] = {"x", 1};
    reversed["tire"][0]["more"] = {{"a", {}}};
    EXPECT_EQ(HistoryArchive::decode(reversed.dump()), goldenArchive());
}

TEST(HistoryArchive, ArchiveErrorsHaveTheirTexts) {
    using Error = HistoryArchive::ArchiveError;
    EXPECT_STREQ(Error::notAnArchive().what(), "This file is not a Pneumora history file.");
    EXPECT_STREQ(
        Error::newerVersion(2).what(),
        "This history file comes from a newer version of the app (format 2). Update the app, then import it "
        "again.");
    // Errors compare by kind and by version number, which lets callers and tests tell them apart
    // without looking at the text.
    EXPECT_EQ(Error::newerVersion(2), Error::newerVersion(2));
    EXPECT_FALSE(Error::newerVersion(2) == Error::newerVersion(3));
    EXPECT_FALSE(Error::newerVersion(2) == Error::notAnArchive());
}

TEST(HistoryArchive, FileNameAndRecordCount) {
    EXPECT_EQ(HistoryArchive::fileName("2026-03-07 0915"), "Pneumora history 2026-03-07 0915.json");
    // The stamp goes into the name unchanged: an empty one leaves the space before it, and slashes
    // and colons are kept, so a caller that needs a name valid on disk has to pass a suitable
    // stamp.
    EXPECT_EQ(HistoryArchive::fileName(""), "Pneumora history .json");
    EXPECT_EQ(HistoryArchive::fileName("a/b:c"), "Pneumora history a/b:c.json");
    HistoryArchive archive;
    archive.lungTests.resize(2);
    archive.customExercises.resize(1);
    EXPECT_EQ(archive.recordCount(), 3u);
    // Two lung tests, two training sessions, two apnea tests, one TIRE test and one custom
    // exercise.
    EXPECT_EQ(goldenArchive().recordCount(), 8u);
}

}  // namespace
}  // namespace ventaro
