/*
 * Pins down how readSharedFile sorts what it finds under a name: files, links, a FIFO and a folder
 * are set up in a temporary folder, read with a cap of 64 bytes, and compared by outcome and
 * content. Reads go through a helper that runs them on another thread with a time limit, so a
 * blocking open turns into a failed test. A second test covers a regular file whose permissions
 * forbid opening it.
 */
#include "VentaroPlatform/SharedFileRead.h"

#include <chrono>
#include <fstream>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

using Outcome = SharedFileRead::Outcome;

class SharedFileReadTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    std::filesystem::path path(const char* name) const { return filesystemPath(folder.path()) / name; }

    void writeFile(const std::filesystem::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Reads on a thread of its own: a read stuck on a FIFO is freed by a writer coming and
    // going, and the test fails instead of hanging.
    static SharedFileRead readWithin(const std::filesystem::path& file, std::size_t largest) {
        // Capturing by reference is sound because get() below waits for the reading thread before
        // this function, and with it its parameters, goes away.
        auto reading = std::async(std::launch::async, [&] { return readSharedFile(file, largest); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the read of " << file << " blocked";
            // O_NONBLOCK keeps the rescue itself from hanging: on a FIFO with no reader the open
            // fails at once and writer is negative.
            const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        return reading.get();
    }
};

TEST_F(SharedFileReadTest, OnlyARegularFileWithinTheCapIsRead) {
    writeFile(path("small"), "{\"a\": 1}");
    // The next two files stand on either side of the cap: 64 bytes may be read whole, 65 may not
    // be read at all.
    writeFile(path("exact"), std::string(64, 'x'));
    writeFile(path("over"), std::string(65, 'x'));
    writeFile(path("empty"), "");
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    // Links are judged by what they lead to, so this one counts as a device and the next as a
    // regular file.
    std::filesystem::create_symlink("/dev/zero", path("zero"));
    std::filesystem::create_symlink(path("small"), path("link to small"));
    std::filesystem::create_symlink(path("nowhere"), path("dangling"));
    std::filesystem::create_directory(path("folder"));

    const struct {
        const char* name;
        Outcome outcome;
        std::string bytes;
    } cases[] = {
        {"small", Outcome::read, "{\"a\": 1}"},
        {"exact", Outcome::read, std::string(64, 'x')},
        {"empty", Outcome::read, ""},
        {"link to small", Outcome::read, "{\"a\": 1}"},
        {"over", Outcome::tooLarge, ""},
        {"fifo", Outcome::missing, ""},
        {"zero", Outcome::missing, ""},
        {"dangling", Outcome::missing, ""},
        {"folder", Outcome::missing, ""},
        {"absent", Outcome::missing, ""},
    };
    for (const auto& [name, outcome, bytes] : cases) {
        SCOPED_TRACE(name);
        const SharedFileRead read = readWithin(path(name), 64);
        EXPECT_EQ(read.outcome, outcome);
        EXPECT_EQ(read.bytes, bytes);
    }
}

TEST_F(SharedFileReadTest, AFileThatCannotBeOpenedSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    writeFile(path("private"), "x");
    std::filesystem::permissions(path("private"), std::filesystem::perms::none);
    const SharedFileRead read = readWithin(path("private"), 64);
    EXPECT_EQ(read.outcome, Outcome::failed);
    EXPECT_EQ(read.error, "Permission denied");
}

}  // namespace
}  // namespace ventaro
