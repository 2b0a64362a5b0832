/*
 * Runs CSVFile against real folders and reads the results back from disk. The first three tests go
 * through writeForSharing() into the fixture's sharing folder; the two failure tests call write()
 * with a folder of their own that cannot take the file. A refused name surfaces as
 * std::invalid_argument, a failed write as std::runtime_error that starts with the file's name.
 */
#include "Pneumora/Sharing/CSVFile.h"

#include <fstream>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/PrivateFolder.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using fixtures::fileContents;


using CSVFileTest = fixtures::SharingFolderFixture;

TEST_F(CSVFileTest, LandsInThePrivateFolderAsUTF8UnderItsName) {
    const std::string text = "time,pressure (cmH\xE2\x82\x82O)\n0.0,1.5\n";
    const fs::path file = CSVFile{text, "Pneumora Circle 2026-12-16 0930 breaths.csv"}.writeForSharing();
    EXPECT_EQ(file, sharingFolder() / "Pneumora Circle 2026-12-16 0930 breaths.csv");
    EXPECT_EQ(fileContents(file), text);
    EXPECT_EQ(fs::status(sharingFolder()).permissions(), fs::perms::owner_all);
}

TEST_F(CSVFileTest, TheSameNameTwiceKeepsOneFileWithTheLatestText) {
    CSVFile{"first", "a.csv"}.writeForSharing();
    CSVFile{"other", "b.csv"}.writeForSharing();
    CSVFile{"second", "a.csv"}.writeForSharing();
    EXPECT_EQ(fileContents(sharingFolder() / "a.csv"), "second");
    // Three writes under two names leave two entries. A temporary file left beside them would
    // raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(sharingFolder()), fs::directory_iterator()), 2);
}

TEST_F(CSVFileTest, NamesThatAreNotPlainFileNamesAreRefused) {
    // The length 7 keeps the NUL inside the last name; without it the string would end at "a", a
    // name that is accepted.
    const std::string names[] = {"", ".", "..", "a/b.csv", "../up.csv", "/etc/x.csv", std::string("a\0b.csv", 7)};
    for (const std::string& name : names) {
        const CSVFile file{"x", name};
        EXPECT_THROW(file.writeForSharing(), std::invalid_argument) << name;
    }
    // Joined to the sharing folder, "../up.csv" would land in its parent.
    EXPECT_FALSE(fs::exists(sharingFolder().parent_path() / "up.csv"));
}

TEST_F(CSVFileTest, AFileThatCannotBeWrittenReportsWhy) {
    QTemporaryDir temporary;
    const fs::path blocked = filesystemPath(temporary.path()) / "file";
    // A regular file stands where the folder should be, so "file/a.csv" cannot be created.
    std::ofstream(blocked) << "";
    try {
        CSVFile{"x", "a.csv"}.write(blocked);
        FAIL() << "the write should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Could not write \"a.csv\": ")) << error.what();
    }
}

TEST_F(CSVFileTest, OnAFullDiskTheEarlierFileStaysAndTheWriteSaysWhy) {
    QTemporaryDir temporary;
    const fixtures::FullDisk disk(filesystemPath(temporary.path()) / "disk");
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    // Written while there is still room, so that the failing write has an earlier file to spare.
    CSVFile{"good", "a.csv"}.write(disk.folder());
    disk.fill();
    try {
        CSVFile{"newer", "a.csv"}.write(disk.folder());
        FAIL() << "the write should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not write \"a.csv\": No space left on device");
    }
    EXPECT_EQ(fileContents(disk.folder() / "a.csv"), "good");
}

}  // namespace
}  // namespace ventaro
