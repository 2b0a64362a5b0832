/*
 * Checks the store through its public calls on two kinds of defaults: in memory for the rules
 * about values, and a JSON file in a temporary folder for persistence and failed writes. Most
 * tests save or plant a value for one trainer and then read it back through correction, where
 * nullopt means that no factor is known.
 */
#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"

#include <cmath>

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"

namespace ventaro {
namespace {

const QUuid first("{6e400001-b5a3-f393-e0a9-e50e24dcca9e}");
const QUuid second("{0b7d2f3c-1111-4a4a-9c9c-000000000042}");
// The prefix up to and including the dot is 19 characters long, so substr(19) further down yields
// the bare identifier.
const std::string firstKey = "pressureCorrection.6E400001-B5A3-F393-E0A9-E50E24DCCA9E";

TEST(UserDefaultsCorrectionStore, TwoTrainersKeepIndependentFactors) {
    InMemoryDefaults defaults;
    UserDefaultsCorrectionStore store(defaults);
    EXPECT_EQ(store.correction(first), std::nullopt);
    store.save(0.3, first);
    store.save(1.25, second);
    // Saving again for the same trainer replaces 0.3 with 0.35 and must leave the other trainer's
    // 1.25 alone.
    store.save(0.35, first);
    EXPECT_EQ(store.correction(first), 0.35);
    EXPECT_EQ(store.correction(second), 1.25);
    store.remove(second);
    EXPECT_EQ(store.correction(second), std::nullopt);
    EXPECT_EQ(store.correction(first), 0.35);
}

TEST(UserDefaultsCorrectionStore, TheNextRunFindsTheFactorUnderTheUpperCaseIdentifier) {
    QTemporaryDir folder;
    const auto file = filesystemPath(folder.filePath("defaults.json"));
    {
        JsonFileDefaults defaults(file);
        UserDefaultsCorrectionStore(defaults).save(0.3, first);
    }
    // A second defaults object on the same file plays the next run; it can know the factor only
    // from what the first one wrote.
    JsonFileDefaults defaults(file);
    EXPECT_EQ(defaults.number(firstKey), 0.3);
    // Parsing the upper-case text gives a QUuid equal to the lower-case one, so both spellings
    // reach the same entry.
    EXPECT_EQ(
        UserDefaultsCorrectionStore(defaults).correction(QUuid(QString::fromStdString(firstKey.substr(19)))),
        0.3);
}

TEST(UserDefaultsCorrectionStore, OnlyANumberUnderTheKeyIsAFactor) {
    InMemoryDefaults defaults;
    const UserDefaultsCorrectionStore store(defaults);
    // Values are planted after the store is built, so correction has to look at the defaults as
    // they are at the call.
    defaults.set(firstKey, std::string("0.3"));
    EXPECT_EQ(store.correction(first), std::nullopt);
    defaults.set(firstKey, true);
    EXPECT_EQ(store.correction(first), std::nullopt);
    defaults.set(firstKey, std::vector<std::uint8_t>{1});
    EXPECT_EQ(store.correction(first), std::nullopt);
    // An integer counts as a number and comes back as a double, unlike the text, the boolean and
    // the bytes above.
    defaults.set(firstKey, std::int64_t{1});
    EXPECT_EQ(store.correction(first), 1.0);
}

TEST(UserDefaultsCorrectionStore, AFactorThatIsNotANumberForgetsTheEarlierOne) {
    InMemoryDefaults defaults;
    UserDefaultsCorrectionStore store(defaults);
    store.save(0.3, first);
    // NaN must not be kept, and the 0.3 saved before must not survive it either.
    store.save(std::nan(""), first);
    EXPECT_EQ(store.correction(first), std::nullopt);
}

TEST(UserDefaultsCorrectionStore, ASuiteThatCannotBeWrittenIsNoError) {
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.json");
    JsonFileDefaults defaults(filesystemPath(path));
    ASSERT_TRUE(QDir().mkpath(path));  // a folder in the file's place: every write fails
    UserDefaultsCorrectionStore store(defaults);
    EXPECT_NO_THROW(store.save(0.3, first));
    // The failed save leaves no factor behind, not even in the object that tried to write it.
    EXPECT_EQ(store.correction(first), std::nullopt);
    EXPECT_NO_THROW(store.remove(first));
}

}  // namespace
}  // namespace ventaro
