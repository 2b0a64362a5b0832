/*
 * Tests copying a file into a new one: the bytes and the progress reports, which sources are
 * accepted, and what is left behind on failure. Each case sets up the source and copy paths in a
 * temporary folder and runs the copy through one helper that turns a file system error into its
 * code. Failed copies are checked for leftovers as well as for the right error.
 */
#include "VentaroPlatform/FileCopy.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class FileCopyTest : public ::testing::Test {
    // Declared first because root, and through it the other paths, is initialized from it.
    QTemporaryDir folder;

protected:
    fs::path root = filesystemPath(folder.path());
    fs::path source = root / "hold.wav";
    fs::path copy = root / ".hold.wav.importing";

    // The error code of the copy, or none when it succeeded.
    std::error_code copied(const CopiedPiece& piece = {}) {
        // Only file system errors become a code; whatever else the piece callback throws goes on
        // to the test.
        try {
            copyToNewFile(source, copy, piece);
        } catch (const fs::filesystem_error& error) {
            // Every failure must name both files, so this is checked here for all cases.
            EXPECT_EQ(error.path1(), source);
            EXPECT_EQ(error.path2(), copy);
            return error.code();
        }
        return {};
    }
};

TEST_F(FileCopyTest, CopiesTheBytesPieceByPiece) {
    // Two full pieces of 1 MiB and a rest of 123 bytes, so the last read comes back short.
    std::string bytes(2 * 1024 * 1024 + 123, '\0');
    // The values repeat every 256 bytes, so content shifted by fewer bytes than that would not
    // compare equal.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    write(source, bytes);
    std::vector<std::uint64_t> pieces;
    EXPECT_FALSE(copied([&](std::uint64_t size) { pieces.push_back(size); }));
    EXPECT_EQ(contents(copy), bytes);
    EXPECT_THAT(pieces, ElementsAre(1024 * 1024, 1024 * 1024, 123));
}

TEST_F(FileCopyTest, TheSourceMayBeReachedThroughALink) {
    write(root / "take 3.wav", "RIFF");
    fs::create_symlink(root / "take 3.wav", source);
    EXPECT_FALSE(copied());
    EXPECT_EQ(contents(copy), "RIFF");
    // The copy is a file of its own with the target's content, not another link.
    EXPECT_FALSE(fs::is_symlink(copy));
}

// Whatever stands under the copy's name stays as it was, and what a link there leads to too.
TEST_F(FileCopyTest, NothingUnderTheCopysNameIsWrittenThrough) {
    write(source, "new");
    const fs::path users = root / "users.wav";
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a file", [&] { write(copy, "old"); }},
        {"a link to a file", [&] { fs::create_symlink(users, copy); }},
        {"a link to nothing", [&] { fs::create_symlink(root / "nothing.wav", copy); }},
    };
    // Each round puts one obstacle under the copy's name and removes it at the end, so the next
    // starts clear.
    for (const auto& [what, place] : cases) {
        SCOPED_TRACE(what);
        write(users, "the user's");
        place();
        // Exclusive creation fails for any existing entry, even a link that leads nowhere.
        EXPECT_EQ(copied(), std::errc::file_exists);
        EXPECT_EQ(contents(users), "the user's");
        // Following the dangling link would have created this file.
        EXPECT_FALSE(fs::exists(root / "nothing.wav"));
        if (what == "a file") {
            EXPECT_EQ(contents(copy), "old");
        }
        // Removes the link itself, not the file it leads to.
        fs::remove(copy);
    }
}

// A FIFO with no writer would stall a reader that opened it and waited; a device may act when
// opened.
TEST_F(FileCopyTest, OnlyARegularFileIsCopied) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directory(source); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", source); }},
    };
    for (const auto& [what, place] : cases) {
        SCOPED_TRACE(what);
        place();
        // All three are refused by file type before being opened; stat follows the link, so the
        // device behind it is what counts.
        EXPECT_EQ(copied(), std::errc::invalid_argument);
        // symlink_status does not follow links, so even a dangling link left under the name would
        // be noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
        fs::remove(source);
    }
    // The last round removed its source, so now the path itself is missing and the error differs.
    EXPECT_EQ(copied(), std::errc::no_such_file_or_directory);
}

TEST_F(FileCopyTest, ACopyStoppedBetweenPiecesLeavesNothing) {
    // Three pieces long, so a stop at the second leaves one unread.
    write(source, std::string(3 * 1024 * 1024, 'x'));
    int pieces = 0;
    // The callback's exception must arrive with its own type, not wrapped as a file system error.
    EXPECT_THROW(copied([&](std::uint64_t) {
                     if (++pieces == 2) throw std::runtime_error("stop");
                 }),
                 std::runtime_error);
    // No further piece was reported after the throw. Two had already been written, so the partial
    // file had to be deleted.
    EXPECT_EQ(pieces, 2);
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(FileCopyTest, ACopyOntoAFullDiskLeavesNothing) {
    const fixtures::FullDisk disk(root / "disk");
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    // The source lies outside the small disk, so only writing the copy can run out of space.
    write(source, std::string(64 * 1024, 'x'));
    // Redirects the helper too, which then expects this path in the error.
    copy = disk.folder() / "hold.wav";
    disk.fill();
    EXPECT_EQ(copied(), std::errc::no_space_on_device);
    EXPECT_FALSE(fs::exists(copy));
}

}  // namespace
}  // namespace ventaro
