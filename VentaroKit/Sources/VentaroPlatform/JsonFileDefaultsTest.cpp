/*
 * Checks that settings survive on disk with their exact kind and value, and that damaged files,
 * odd files and failed writes lose nothing. An open JsonFileDefaults answers from memory, so the
 * tests open a second object on the same path, or read the raw bytes, to see what was really
 * saved. Each test has a temporary folder of its own.
 */
#include "VentaroPlatform/JsonFileDefaults.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VentaroCore/Json.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"

namespace ventaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

class JsonFileDefaultsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // The "suite" folder does not exist at first, so the first write has to create it. Built from
    // folder, which must therefore be declared earlier.
    std::filesystem::path file = filesystemPath(folder.filePath("suite/defaults.json"));

    // A failed ASSERT leaves only this helper, not the test that called it; the test is still
    // marked as failed.
    void writeFile(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(qtPath(file.parent_path())));
        QFile target(qtPath(file));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write(text);
    }
    // A file that cannot be opened reads as empty, so a comparison with the expected text fails.
    QByteArray readFile() const {
        QFile source(qtPath(file));
        return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    }
};

TEST_F(JsonFileDefaultsTest, KindsAndExactValuesSurviveAReopen) {
    // All 256 byte values, many of which could not stand in JSON text as they are; this covers the
    // way through Base64.
    const Bytes allBytes = [] {
        Bytes bytes;
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
        return bytes;
    }();
    {
        JsonFileDefaults defaults(file);
        // The same amount as "integer" below, but held as a double: the two must come back as
        // different kinds.
        defaults.set("whole number", 3.0);
        defaults.set("integer", std::int64_t{3});
        // A double has 53 bits of precision and would turn 2^63 - 1 into 2^63, so this fails if
        // integers ever pass through one.
        defaults.set("largest", std::numeric_limits<std::int64_t>::max());
        defaults.set("smallest", std::numeric_limits<std::int64_t>::min());
        // The sum is 0.30000000000000004 as a double, so it survives only if all its digits are
        // written.
        defaults.set("sum", 0.1 + 0.2);
        defaults.set("text number", std::string("0.3"));
        defaults.set("empty text", std::string());
        defaults.set("unicode", std::string("Atemtrainer \xE2\x80\x9C\xC3\xA4\xE2\x80\x9D"));
        defaults.set("bytes", allBytes);
        defaults.set("no bytes", Bytes{});
        defaults.set("off", false);
    }
    const JsonFileDefaults reopened(file);
    EXPECT_EQ(reopened.value("whole number"), DefaultsValue(3.0));
    EXPECT_EQ(reopened.value("integer"), DefaultsValue(std::int64_t{3}));
    EXPECT_EQ(reopened.integer("largest"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reopened.integer("smallest"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reopened.number("sum"), 0.1 + 0.2);
    // A getter of another kind gives nothing; it does not convert the text "0.3" to a number.
    EXPECT_EQ(reopened.number("text number"), std::nullopt);
    EXPECT_EQ(reopened.text("text number"), "0.3");
    EXPECT_EQ(reopened.text("empty text"), "");
    EXPECT_EQ(reopened.text("unicode"), "Atemtrainer \xE2\x80\x9C\xC3\xA4\xE2\x80\x9D");
    EXPECT_EQ(reopened.data("bytes"), allBytes);
    EXPECT_EQ(reopened.data("no bytes"), Bytes{});
    EXPECT_EQ(reopened.boolean("off"), false);
}

TEST_F(JsonFileDefaultsTest, RemovingIsKeptToo) {
    {
        JsonFileDefaults defaults(file);
        defaults.set("gone", std::int64_t{1});
        defaults.set("kept", std::int64_t{2});
        defaults.remove("gone");
    }
    const JsonFileDefaults reopened(file);
    EXPECT_EQ(reopened.value("gone"), std::nullopt);
    EXPECT_EQ(reopened.integer("kept"), 2);
}

TEST_F(JsonFileDefaultsTest, AMissingFileIsAnEmptySuiteAndIsNotCreatedByReading) {
    const JsonFileDefaults defaults(file);
    EXPECT_EQ(defaults.value("anything"), std::nullopt);
    EXPECT_FALSE(QFile::exists(qtPath(file)));
}

TEST_F(JsonFileDefaultsTest, ADamagedFileIsRefusedAndLeftAsItIs) {
    // From the outside in: text that is not JSON, a top level that is not an object, an entry that
    // is not an object, a missing value, an unknown kind, and then values that do not fit their
    // kind, such as 1 for a bool.
    const char* damaged[] = {
        "not json",
        "[1, 2]",
        R"({"k": 3})",
        R"({"k": {"type": "number"}})",
        R"({"k": {"type": "date", "value": 3}})",
        R"({"k": {"type": "integer", "value": 3.5}})",
        R"({"k": {"type": "number", "value": "0.3"}})",
        R"({"k": {"type": "bool", "value": 1}})",
        R"({"k": {"type": "data", "value": "not base64!"}})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        writeFile(text);
        EXPECT_THROW(JsonFileDefaults{file}, DecodingError);
        EXPECT_EQ(readFile(), QByteArray(text));
    }
}

// Another program can put anything under the name in the shared folder: what is not a regular
// file reads as no settings, at once, and a file larger than any settings is damaged.
TEST_F(JsonFileDefaultsTest, WhatIsNotASettingsFileIsNeverReadWhole) {
    ASSERT_TRUE(QDir().mkpath(qtPath(file.parent_path())));
    // Opening a FIFO for reading normally blocks until a writer comes, so the test would hang here
    // if the constructor simply opened the file.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(JsonFileDefaults(file).value("anything"), std::nullopt);

    std::filesystem::remove(file);
    // This device never reaches an end, so reading it to the end would not finish.
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_EQ(JsonFileDefaults(file).value("anything"), std::nullopt);

    std::filesystem::remove(file);
    // Well-formed JSON whose text alone is largestFile bytes long; the characters around it push
    // the file over the limit, so the size is the only reason to refuse it.
    const QByteArray huge = "{\"k\": {\"type\": \"text\", \"value\": \"" +
                            QByteArray(JsonFileDefaults::largestFile, 'a') + "\"}}";
    writeFile(huge);
    EXPECT_THROW(JsonFileDefaults{file}, DecodingError);
    EXPECT_EQ(readFile(), huge);
}

TEST_F(JsonFileDefaultsTest, AFailedWriteThrowsAndKeepsTheEarlierValue) {
    JsonFileDefaults defaults(file);
    defaults.set("key", std::int64_t{1});
    // A folder where the file should be makes every write fail.
    ASSERT_TRUE(QFile::remove(qtPath(file)));
    ASSERT_TRUE(QDir().mkpath(qtPath(file)));
    EXPECT_THROW(defaults.set("key", std::int64_t{2}), std::runtime_error);
    EXPECT_THROW(defaults.remove("key"), std::runtime_error);
    // The object still answers with 1 because a failed write never reaches values_.
    EXPECT_EQ(defaults.integer("key"), 1);
    // The writes that never throw report the same failure.
    EXPECT_FALSE(defaults.trySet("key", std::int64_t{3}));
    EXPECT_FALSE(defaults.tryRemove("key"));
    EXPECT_EQ(defaults.integer("key"), 1);
}

TEST_F(JsonFileDefaultsTest, OnAFullDiskTheFileKeepsEverySettingAndTheWriteSaysWhy) {
    // Set up before the first write, so that the settings file lies on the disk that is filled
    // later.
    const fixtures::FullDisk disk(file.parent_path());
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    JsonFileDefaults defaults(file);
    defaults.set("ventaro.level", std::string("expert"));
    const QByteArray before = readFile();
    disk.fill();
    try {
        defaults.set("ventaro.audio", std::string("{}"));
        FAIL() << "the write should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not save the settings file: No space left on device");
    }
    // Compares the raw bytes: writing over the file in place could have cut it short before the
    // disk ran out.
    EXPECT_EQ(readFile(), before);
    // A new object reads the file, while the next check asks the open one, so disk and memory are
    // both shown to be unchanged.
    EXPECT_EQ(JsonFileDefaults(file).text("ventaro.level"), "expert");
    EXPECT_EQ(defaults.text("ventaro.audio"), std::nullopt);
    // The write that never throws gives the same reason, for the screen that made the change.
    EXPECT_EQ(defaults.failureToSet("ventaro.level", std::string("beginner")),
              "Could not save the settings file: No space left on device");
    EXPECT_EQ(defaults.text("ventaro.level"), "expert");
}

TEST_F(JsonFileDefaultsTest, TextThatIsNotUtf8IsRefused) {
    JsonFileDefaults defaults(file);
    defaults.set("name", std::string("trainer"));
    // Each write saves the whole suite, so bad text kept in memory would make every later write
    // fail as well.
    EXPECT_THROW(defaults.set("name", std::string("\xFF\xFE")), EncodingError);
    // Keys are checked like texts: this byte opens a two-byte UTF-8 sequence that never ends.
    EXPECT_THROW(defaults.set(std::string("\xC3"), true), EncodingError);
    EXPECT_EQ(JsonFileDefaults(file).text("name"), "trainer");
}

}  // namespace
}  // namespace ventaro
