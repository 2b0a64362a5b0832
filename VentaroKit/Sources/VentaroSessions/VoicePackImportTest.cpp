#include "VentaroSessions/VoicePackImport.h"

#include <fstream>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QTimer>

#include "VentaroPlatform/EventLoopTestSupport.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Step = std::pair<std::uint64_t, std::uint64_t>;  // bytes copied, of all

// The names in the folder, hidden ones too.
std::vector<std::string> entriesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class VoicePackImportTest : public ::testing::Test {
    QTemporaryDir folder;

protected:
    VoicePackImportTest() {
        std::ofstream(old / "hold.mp3") << "old take";
        fs::create_directories(source);
        std::ofstream(source / "breathe in.wav") << "RIFF";
    }

    // A recording of a gigabyte that takes no room in the source folder: its copy does, but takes
    // far longer than a turn of the event loop.
    void addLargeRecording() { fs::resize_file((std::ofstream(source / "hold.wav"), source / "hold.wav"), 1ull << 30); }

    // Turns the event loop until the import ends, counting its turns and the copy's steps meanwhile.
    void runToTheEnd(const std::function<void()>& eachStep = {}) {
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [this] { ++ticks; });
        ticker.start(0);
        const QMetaObject::Connection step = QObject::connect(import.get(), &VoicePackImport::progressed, [&] {
            steps.emplace_back(import->copied(), import->total());
            ticksAtSteps.push_back(ticks);
            if (eachStep) eachStep();
        });
        ASSERT_TRUE(test::spinUntil([&] { return !import->isRunning(); }));
        QObject::disconnect(step);
    }

    fs::path root = filesystemPath(folder.path());
    fs::path packs = root / "data" / "RecordedVoice";
    fs::path old = (fs::create_directories(packs / "studio"), packs / "studio");
    fs::path source = root / "studio";
    std::unique_ptr<VoicePackImport> import =
        std::make_unique<VoicePackImport>(VoiceLibrary(root / "data", std::nullopt));
    int ticks = 0;
    std::vector<Step> steps;
    std::vector<int> ticksAtSteps;
};

TEST_F(VoicePackImportTest, ThePackIsMadeOffThisThreadAndItsStepsComeBackBeforeItsEnd) {
    std::ofstream(source / "hold.wav") << std::string(3 * 1024 * 1024 + 5, 'h');
    ASSERT_TRUE(import->start(source));
    // Nothing is done yet when the call returns.
    EXPECT_TRUE(import->isRunning());
    EXPECT_EQ(import->voice(), "studio");
    EXPECT_THAT(entriesIn(old), ElementsAre("hold.mp3"));
    EXPECT_FALSE(import->start(root));  // one at a time

    runToTheEnd();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), Step(0, 3 * 1024 * 1024 + 9));
    EXPECT_EQ(steps.back(), Step(3 * 1024 * 1024 + 9, 3 * 1024 * 1024 + 9));
    const std::optional<VoicePackImport::Outcome> outcome = import->takeOutcome();
    ASSERT_TRUE(outcome && outcome->result);
    EXPECT_EQ(outcome->result->copied, 2);
    EXPECT_FALSE(import->takeOutcome());  // once
    EXPECT_THAT(entriesIn(old), testing::UnorderedElementsAre("hold.wav", "breathe-in.wav"));
    EXPECT_TRUE(import->start(source));
    EXPECT_TRUE(test::spinUntil([&] { return !import->isRunning(); }));
}

// The window stays live while a large recording is copied: the event loop turns between the
// copy's steps, and the user can stop it there.
TEST_F(VoicePackImportTest, TheEventLoopTurnsWhileALargeRecordingIsCopiedAndCancelStopsIt) {
    addLargeRecording();
    ASSERT_TRUE(import->start(source));
    runToTheEnd([&] {
        if (steps.size() == 3) import->cancel();
    });
    // Steps of the copy under way came back to a loop that had turned meanwhile.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_GT(steps.at(1).first, 0u);
    EXPECT_GT(ticksAtSteps.at(1), 0);
    EXPECT_LT(steps.back().first, steps.back().second);
    const std::optional<VoicePackImport::Outcome> outcome = import->takeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->cancelled());
    EXPECT_THAT(entriesIn(old), ElementsAre("hold.mp3"));
    EXPECT_THAT(entriesIn(packs), ElementsAre("studio"));
}

// The app quitting mid-copy: the copy stops, and nothing of it is left.
TEST_F(VoicePackImportTest, AnImportGoneMidCopyLeavesThePacksAsTheyWere) {
    addLargeRecording();
    fs::rename(old, packs / "anna");
    ASSERT_TRUE(import->start(source));
    ASSERT_TRUE(test::spinUntil([&] { return import->copied() > 0; }));
    import.reset();
    EXPECT_THAT(entriesIn(packs), ElementsAre("anna"));
    EXPECT_THAT(entriesIn(packs / "anna"), ElementsAre("hold.mp3"));
}

TEST_F(VoicePackImportTest, AFailureEndsWithItsSentence) {
    std::ofstream(source / "Breathe In.WAV") << "RIFF";
    ASSERT_TRUE(import->start(source));
    runToTheEnd();
    EXPECT_THAT(steps, IsEmpty());
    const std::optional<VoicePackImport::Outcome> outcome = import->takeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->result);
    EXPECT_EQ(outcome->error, "“Breathe In.WAV” and “breathe in.wav” are recordings of the same line.");
    EXPECT_THAT(entriesIn(old), ElementsAre("hold.mp3"));
}

}  // namespace
}  // namespace ventaro
