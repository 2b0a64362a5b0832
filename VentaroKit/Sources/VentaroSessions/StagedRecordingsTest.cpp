#include "VentaroSessions/StagedRecordings.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

class StagedRecordingsTest : public ::testing::Test {
    QTemporaryDir folder;

protected:
    fs::path root = filesystemPath(folder.path());
    fs::path pack = root / "anna";
    fs::path source = root / "studio";

    void SetUp() override {
        fs::create_directories(pack);
        fs::create_directories(source);
        for (const char* name : {"breathe-in.wav", "hold.wav", "hold.mp3"}) write(pack / name, "old");
        for (const char* name : {"breathe-in.mp3", "hold.m4a"}) write(source / name, "new");
    }

    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    static std::string contents(const fs::path& file) {
        std::ifstream stream(file);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(pack)) names.push_back(entry.path().filename());
        return names;
    }

    void expectTheOldPack() const {
        EXPECT_THAT(names(), UnorderedElementsAre("breathe-in.wav", "hold.wav", "hold.mp3"));
        for (const char* name : {"breathe-in.wav", "hold.wav", "hold.mp3"}) EXPECT_EQ(contents(pack / name), "old");
    }
};

TEST_F(StagedRecordingsTest, ACommitReplacesEveryRecordingOfTheAddedLinesAndLeavesNothingHidden) {
    StagedRecordings staged(pack);
    staged.add(source / "breathe-in.mp3", "breathe-in", "mp3");
    staged.add(source / "hold.m4a", "hold", "m4a");
    EXPECT_EQ(contents(pack / "hold.wav"), "old");  // not before the commit
    staged.commit();
    EXPECT_THAT(names(), UnorderedElementsAre("breathe-in.mp3", "hold.m4a"));
    EXPECT_EQ(contents(pack / "hold.m4a"), "new");
}

TEST_F(StagedRecordingsTest, WithoutACommitTheCopiesAreRemoved) {
    {
        StagedRecordings staged(pack);
        staged.add(source / "breathe-in.mp3", "breathe-in", "mp3");
    }
    expectTheOldPack();
}

// The first line's recordings are already replaced when the second's cannot give way (a folder
// from another program holds the name it would be set aside under).
TEST_F(StagedRecordingsTest, ACommitThatFailsHalfwayPutsTheOldRecordingsBack) {
    fs::create_directories(pack / ".hold.mp3.replaced" / "taken");
    {
        StagedRecordings staged(pack);
        staged.add(source / "breathe-in.mp3", "breathe-in", "mp3");
        staged.add(source / "hold.m4a", "hold", "m4a");
        EXPECT_THROW(staged.commit(), fs::filesystem_error);
    }
    fs::remove_all(pack / ".hold.mp3.replaced");
    expectTheOldPack();
}

// The app killed while it put the new recordings in place: "hold" was replaced, "breathe-in" set
// aside before its new recording took its place, and a copy of a third line was still hidden.
TEST_F(StagedRecordingsTest, RecoveryGivesEveryLineARecordingAndLeavesNothingHidden) {
    fs::remove(pack / "hold.wav");
    fs::rename(pack / "hold.mp3", pack / ".hold.mp3.replaced");
    write(pack / "hold.m4a", "new");
    fs::rename(pack / "breathe-in.wav", pack / ".breathe-in.wav.replaced");
    write(pack / ".final-breath.mp3.importing", "ne");
    fs::create_directories(pack / ".other.replaced");  // not one of its own

    EXPECT_TRUE(StagedRecordings::recover(pack));
    EXPECT_THAT(names(), UnorderedElementsAre("hold.m4a", "breathe-in.wav", ".other.replaced"));
    EXPECT_EQ(contents(pack / "hold.m4a"), "new");
    EXPECT_EQ(contents(pack / "breathe-in.wav"), "old");
    EXPECT_FALSE(StagedRecordings::recover(pack / "missing"));
}

// What an import cut short at other steps left of "hold", whose old recordings were hold.mp3 and
// hold.wav (two takes, as a pack made by hand may have): each old one comes back unless the new
// recording took their place.
TEST_F(StagedRecordingsTest, RecoveryDeletesOnlyWhatANewRecordingReplaced) {
    struct Case {
        std::string step;
        std::vector<std::pair<std::string, std::string>> left;  // name, contents
        std::vector<std::pair<std::string, std::string>> recovered;
    };
    const std::vector<std::pair<std::string, std::string>> bothTakes{{"hold.mp3", "mp3 take"},
                                                                     {"hold.wav", "wav take"}};
    const std::vector<Case> cases{
        {"both set aside, the new one not yet in place",
         {{".hold.mp3.replaced", "mp3 take"}, {".hold.wav.replaced", "wav take"}, {".hold.m4a.importing", "new"}},
         bothTakes},
        {"both set aside, no copy of the line left",
         {{".hold.mp3.replaced", "mp3 take"}, {".hold.wav.replaced", "wav take"}},
         bothTakes},
        {"one set aside, the other not yet",
         {{".hold.mp3.replaced", "mp3 take"}, {"hold.wav", "wav take"}, {".hold.m4a.importing", "new"}},
         bothTakes},
        {"the new one back under its copy's name, one old one back",
         {{"hold.wav", "wav take"}, {".hold.mp3.replaced", "mp3 take"}, {".hold.m4a.importing", "new"}},
         bothTakes},
        {"the new one in place, the old ones not yet deleted",
         {{"hold.m4a", "new"}, {".hold.mp3.replaced", "mp3 take"}, {".hold.wav.replaced", "wav take"}},
         {{"hold.m4a", "new"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.step);
        fs::remove_all(pack);
        fs::create_directories(pack);
        for (const auto& [name, text] : each.left) write(pack / name, text);
        EXPECT_TRUE(StagedRecordings::recover(pack));
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::string& name : names()) found.emplace_back(name, contents(pack / name));
        EXPECT_THAT(found, UnorderedElementsAreArray(each.recovered));
    }
}

}  // namespace
}  // namespace ventaro
