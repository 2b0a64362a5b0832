/*
 * Covers the ways openWritableDefaults can end: a sound file, damaged files that are kept aside,
 * and a damaged file that cannot be moved. The tests look at the returned settings and also at the
 * files on disk, since the point is that no user data is overwritten.
 */
#include "VentaroPlatform/WritableDefaults.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/JsonFileDefaults.h"

namespace ventaro {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class WritableDefaultsTest : public ::testing::Test {
protected:
    std::filesystem::path in(const char* name) const { return filesystemPath(folder.path()) / name; }
    std::string contents(const std::filesystem::path& read) const {
        QFile source(qtPath(read));
        return source.open(QIODevice::ReadOnly) ? source.readAll().toStdString() : std::string();
    }

    // Declared before file, whose initializer calls in() and so needs the folder to exist already.
    QTemporaryDir folder;
    std::filesystem::path file = in("defaults.json");
};

TEST_F(WritableDefaultsTest, ASoundFileOpensWithoutAWord) {
    // The temporary is destroyed at the end of this statement, so no second writer is open on the
    // file when it is opened below.
    JsonFileDefaults(file).set("ventaro.level", std::string("expert"));
    const WritableDefaults opened = openWritableDefaults(file);
    EXPECT_THAT(opened.problem, IsEmpty());
    EXPECT_EQ(opened.defaults->text("ventaro.level"), "expert");
}

// Each damaged file is kept whole under a name of its own; none replaces one kept before.
TEST_F(WritableDefaultsTest, ADamagedFileIsKeptAsideAndTheSettingsStartAfresh) {
    // Two kinds of damage: text that is not JSON, and a file one byte over the size limit. The
    // second round also finds the first kept file in its way and must move on to number 2.
    for (const std::string& damaged : {std::string("{not json"), std::string(JsonFileDefaults::largestFile + 1, ' ')}) {
        std::ofstream(file, std::ios::binary) << damaged;
        const WritableDefaults opened = openWritableDefaults(file);
        EXPECT_EQ(opened.defaults->text("ventaro.level"), std::nullopt);
        opened.defaults->set("ventaro.level", std::string("expert"));
        // A separate object reads the value back, which proves that it reached the disk.
        EXPECT_EQ(JsonFileDefaults(file).text("ventaro.level"), "expert");
    }
    EXPECT_EQ(contents(in("defaults.damaged.json")), "{not json");
    EXPECT_EQ(contents(in("defaults.damaged-2.json")).size(), JsonFileDefaults::largestFile + 1);

    // Valid JSON counts as damaged too when it is an array.
    std::ofstream(file) << "[]";
    EXPECT_THAT(openWritableDefaults(file).problem,
                HasSubstr("was damaged. It is kept as defaults.damaged-3.json, and the settings start afresh."));
}

TEST_F(WritableDefaultsTest, WhenTheFileCannotBeKeptAsideItIsLeftAndNothingIsWritten) {
    // A folder with the kept file's name makes the rename fail.
    std::ofstream(file) << "{not json";
    // The count must match mostKeptFiles in the implementation: with one name left free, the
    // rename would succeed and the test would fail.
    for (int number = 1; number <= 100; ++number)
        std::filesystem::create_directory(damagedFileName(file, number));
    const WritableDefaults opened = openWritableDefaults(file);
    EXPECT_THAT(opened.problem, HasSubstr("could not be kept aside"));
    opened.defaults->set("ventaro.level", std::string("expert"));
    EXPECT_EQ(contents(file), "{not json");
}

}  // namespace
}  // namespace ventaro
