/*
 * Checks that a file is replaced whole or left as it was, by comparing its bytes and counting what
 * stands in its folder afterwards. The count reveals a temporary file left behind, which the bytes
 * alone would not. Further tests put links and FIFOs under the name, go through the services that
 * keep files in the app's folder, and run out of disk space. The last of these needs a small disk
 * mounted for the test and is skipped where that is not permitted.
 */
#include "VentaroPlatform/AtomicFile.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FileActivityService.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/JsonFileDefaults.h"
#include "VentaroPlatform/StampFileWidgetCenter.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Follows links, and gives an empty text for a file that cannot be opened.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the folder's direct entries, links and temporary files included, without descending into
// subfolders.
std::ptrdiff_t entries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(AtomicFile, ReplacesTheFileWholeAndLeavesNothingBeside) {
    QTemporaryDir temporary;
    const fs::path file = filesystemPath(temporary.path()) / "table.csv";
    writeAtomically(file, "first");
    AtomicFile pieces(file);
    pieces.write("sec");
    pieces.write("ond");
    // Both pieces are already in the temporary file, while the name still leads to the earlier
    // one.
    EXPECT_EQ(contents(file), "first");  // not before the commit
    pieces.commit();
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(entries(file.parent_path()), 1);
}

TEST(AtomicFile, AReplacedFileKeepsItsPermissions) {
    QTemporaryDir temporary;
    const fs::path file = filesystemPath(temporary.path()) / "table.csv";
    writeAtomically(file, "first");
    // Read and write for the owner and read for the group, 0640. A new file under the common umask
    // 022 would get 0644, so the second write has to carry the permissions over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    writeAtomically(file, "second");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicFile, AFileNotCommittedLeavesTheEarlierOne) {
    QTemporaryDir temporary;
    const fs::path file = filesystemPath(temporary.path()) / "table.csv";
    writeAtomically(file, "kept");
    {
        AtomicFile dropped(file);
        dropped.write("lost");
    }
    EXPECT_EQ(contents(file), "kept");
    EXPECT_EQ(entries(file.parent_path()), 1);
}

TEST(AtomicFile, AFolderThatIsGoneGivesTheReason) {
    QTemporaryDir temporary;
    try {
        writeAtomically(filesystemPath(temporary.path()) / "gone" / "table.csv", "x");
        FAIL() << "the write should fail";
    } catch (const std::runtime_error& error) {
        // The wording is the system's, so the test asks just for a reason that is not empty.
        EXPECT_STRNE(error.what(), "");
    }
}

// A name as long as a folder takes is written, through a temporary name that fits beside it too
// (cut at a whole character); a longer one is refused as too long, before anything is made.
TEST(AtomicFile, ANameAsLongAsTheFolderTakesIsWrittenAndALongerOneIsRefused) {
    QTemporaryDir temporary;
    const fs::path folder = filesystemPath(temporary.path());
    // One byte and 127 characters of two bytes each make 255 bytes. The single x shifts the
    // characters so that room for the 13 added bytes would cut at byte 242, in the middle of one.
    // The cut moves back to 241, and the temporary name has 254 bytes.
    const fs::path longest = folder / (std::string(1, 'x') + [] {
        std::string accents;
        for (int i = 0; i < 127; ++i) accents += "\xC3\xA9";  // é
        return accents;
    }());
    ASSERT_EQ(longest.filename().native().size(), 255U);
    {
        AtomicFile file(longest);
        file.write("kept");
        // Before the commit the temporary file is the folder's sole entry, so the first one found
        // is the right one.
        const fs::path beside = fs::directory_iterator(folder)->path();
        const std::string name = beside.filename().native();
        EXPECT_LE(name.size(), 255U);
        const std::string kept = name.substr(0, name.size() - AtomicFile::temporaryNameBytes);
        EXPECT_TRUE(longest.filename().native().starts_with(kept));
        // Without the x, whole characters of two bytes must leave an even number.
        EXPECT_EQ((kept.size() - 1) % 2, 0U) << "cut inside a character";
        file.commit();
    }
    EXPECT_EQ(contents(longest), "kept");
    EXPECT_EQ(entries(folder), 1);

    try {
        writeAtomically(folder / std::string(256, 'y'), "lost");
        FAIL() << "the write should fail";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::filename_too_long);
        // The text is the system's reason alone, with no prefix from the program.
        EXPECT_STREQ(error.what(), "File name too long");
    }
    EXPECT_EQ(entries(folder), 1);
}

// What another program may leave under the name of a file the app keeps: something to write
// through, were it followed.
class AtomicFileInPlaceOf : public ::testing::Test {
    // Declared before the paths, which are initialised from it in order of declaration. It is also
    // destroyed after them and takes the folders with it.
    QTemporaryDir temporary;

protected:
    fs::path folder = filesystemPath(temporary.path());
    fs::path other = folder / "other";  // outside the app's folder
    fs::path own = folder / "own";

    void SetUp() override {
        fs::create_directories(other);
        fs::create_directories(own);
        std::ofstream(other / "notes.txt") << "someone else's";
        // A FIFO blocks a plain open for writing until someone reads, so code that wrote through
        // it would hang here rather than fail.
        ASSERT_EQ(::mkfifo((other / "fifo").c_str(), 0600), 0);
    }
};

TEST_F(AtomicFileInPlaceOf, ALinkAFifoOrADanglingLinkTheFileTakesTheNameItself) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases{
        {"a link to a file", [&](const fs::path& name) { fs::create_symlink(other / "notes.txt", name); }},
        {"a link to a FIFO", [&](const fs::path& name) { fs::create_symlink(other / "fifo", name); }},
        {"a dangling link", [&](const fs::path& name) { fs::create_symlink(other / "new.txt", name); }},
        {"a FIFO", [](const fs::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
    };
    for (const auto& [what, place] : cases) {
        SCOPED_TRACE(what);
        const fs::path file = own / "table.csv";
        place(file);
        writeAtomically(file, "ours");
        // symlink_status() looks at the name itself; status() would follow a link and report its
        // target.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(contents(file), "ours");
        EXPECT_EQ(entries(own), 1);
        EXPECT_EQ(contents(other / "notes.txt"), "someone else's");
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(other / "fifo")));
        // Still the notes and the FIFO: a write through the dangling link would have created
        // new.txt as a third entry.
        EXPECT_EQ(entries(other), 2);
        // Frees the name, since the next case cannot create its link or FIFO over an existing
        // file.
        fs::remove(file);
    }
}

TEST_F(AtomicFileInPlaceOf, ALinkTheUserChoseLeadsToTheFileToReplace) {
    const fs::path file = own / "chosen.txt";
    fs::create_symlink(other / "notes.txt", file);
    // The link is resolved in the constructor, so the temporary file is made beside the target and
    // the rename happens in that folder. The link itself is not touched.
    AtomicFile chosen(file, AtomicFile::Link::followed);
    chosen.write("the user's");
    chosen.commit();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(contents(other / "notes.txt"), "the user's");
    EXPECT_EQ(entries(other), 2);
}

// The files the app keeps in its app-group folder, each written by its own service.
TEST_F(AtomicFileInPlaceOf, ALinkInPlaceOfTheStampASettingsFileOrAnActivityIsReplacedNotWrittenThrough) {
    FileActivityService activities(own / "activities");
    const std::string activity = activities.request(Json::object(), Json::object());
    struct Case {
        fs::path file;
        // Valid content for the service concerned, so that reading through the link succeeds and
        // the write is reached.
        std::string linkedBytes;  // what the file the link leads to holds: what the service reads
        std::function<void()> write;
    };
    const fs::path stamp = own / StampFileWidgetCenter::fileName;
    const fs::path settings = own / "defaults.json";
    const std::vector<Case> cases{
        {stamp, "an earlier stamp", [&] { StampFileWidgetCenter(stamp).reloadAllTimelines(); }},
        {settings, "{}", [&] { JsonFileDefaults(settings).set("key", true); }},
        {own / "activities" / (activity + ".json"), R"({"attributes":{},"state":{}})",
         [&] { activities.update(activity, Json{{"phase", 2}}, [] {}); }},
    };
    for (const Case& written : cases) {
        SCOPED_TRACE(written.file.filename());
        const fs::path target = other / written.file.filename();
        std::ofstream(target) << written.linkedBytes;
        // A link cannot be created over an existing name; removing a file that is not there is no
        // error.
        fs::remove(written.file);
        fs::create_symlink(target, written.file);
        written.write();
        EXPECT_EQ(contents(target), written.linkedBytes);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(written.file)));
        // The new bytes must differ from the linked ones, which shows that the service really
        // wrote its own content.
        EXPECT_NE(contents(written.file), written.linkedBytes);
    }
}

// A small write, which a buffered writer would keep until the commit, and one past such a buffer.
class AtomicFileOnAFullDisk : public ::testing::TestWithParam<std::size_t> {};

TEST_P(AtomicFileOnAFullDisk, KeepsTheEarlierFileAndSaysWhy) {
    QTemporaryDir temporary;
    const fixtures::FullDisk disk(filesystemPath(temporary.path()) / "disk");
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    const fs::path file = disk.folder() / "table.csv";
    // Written while there is still room, so that there is an earlier file to keep.
    writeAtomically(file, "good");
    disk.fill();
    try {
        writeAtomically(file, std::string(GetParam(), 'x'));
        FAIL() << "the write should fail";
    } catch (const std::runtime_error& error) {
        // The reason may come from writing or from the flush in the commit; both report it in the
        // same way.
        EXPECT_THAT(error.what(), HasSubstr("No space left on device"));
    }
    EXPECT_EQ(contents(file), "good");
    EXPECT_EQ(entries(disk.folder()), 2);  // the file and what filled the disk
}

// Each size runs the test once, on a disk of its own.
INSTANTIATE_TEST_SUITE_P(Sizes, AtomicFileOnAFullDisk, ::testing::Values(100, 100'000));

}  // namespace
}  // namespace ventaro
