#include "VentaroPlatform/AtomicFile.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    EXPECT_EQ(contents(file), "first");  // not before the commit
    pieces.commit();
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(entries(file.parent_path()), 1);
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
        EXPECT_STRNE(error.what(), "");
    }
}

// A small write, which Qt would keep in its buffer until the commit, and one past that buffer.
class AtomicFileOnAFullDisk : public ::testing::TestWithParam<std::size_t> {};

TEST_P(AtomicFileOnAFullDisk, KeepsTheEarlierFileAndSaysWhy) {
    QTemporaryDir temporary;
    const fixtures::FullDisk disk(filesystemPath(temporary.path()) / "disk");
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    const fs::path file = disk.folder() / "table.csv";
    writeAtomically(file, "good");
    disk.fill();
    try {
        writeAtomically(file, std::string(GetParam(), 'x'));
        FAIL() << "the write should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("No space left on device"));
    }
    EXPECT_EQ(contents(file), "good");
    EXPECT_EQ(entries(disk.folder()), 2);  // the file and what filled the disk
}

INSTANTIATE_TEST_SUITE_P(Sizes, AtomicFileOnAFullDisk, ::testing::Values(100, 100'000));

}  // namespace
}  // namespace ventaro
