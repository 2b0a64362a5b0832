#include "Pneumora/Shortcuts/IntentCommand.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/Shortcuts/IntentFixture.h"
#include "VentaroStorage/DatabaseError.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class IntentCommandTest : public fixtures::IntentFixture {
protected:
    IntentCommandResult run(const std::vector<std::string>& arguments) {
        // The link is recorded before appOpens is returned, so opened also holds links whose
        // opening failed. A link without a URL would show up as an empty string.
        return IntentCommand::run(arguments, intents, [this](const VentaroLink& link) {
            opened.push_back(link.url().value_or(std::string()));
            return appOpens;
        });
    }

    std::vector<std::string> opened;
    bool appOpens = true;
};

TEST_F(IntentCommandTest, TheAnsweringIntentsPrintTheirSentence) {
    const auto streak = run({"streak"});
    EXPECT_EQ(streak.exitCode, 0);
    EXPECT_EQ(streak.output, "Your streak is 0 days.\n");
    EXPECT_EQ(run({"static-best"}).output, "There is no static apnea test yet. Take one in Freediving.\n");
    EXPECT_THAT(opened, IsEmpty());

    // run passes intents by reference, so a replaced openHistory counts from the next call on.
    intents.openHistory = [] { return std::optional<ModelContainer>(); };  // a user without a history yet
    EXPECT_EQ(run({"streak"}).output, "Your streak is 0 days.\n");
    EXPECT_EQ(run({"static-best"}).output, "There is no static apnea test yet. Take one in Freediving.\n");

    // The return type is spelled out because a lambda that only throws would deduce void, which
    // does not fit openHistory.
    intents.openHistory = []() -> ModelContainer { throw DatabaseError("no disk"); };
    const auto failed = run({"streak"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.output, "");
    EXPECT_EQ(failed.error, "Could not open the history database: no disk\n");
}

// Another program's database in write-ahead logging where the store belongs: the intents fail with
// the app's message and leave no log files beside it.
TEST_F(IntentCommandTest, AnotherProgramsDatabaseIsRefusedWithoutATrace) {
    const std::filesystem::path store = folder.path() / "other.db";
    test::execute(store, "PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT)");
    // The lambda keeps its own copy of the path; 100 ms bounds the wait for a lock.
    intents.openHistory = [store] { return IntentHistory::read(store, std::chrono::milliseconds(100)); };
    for (const char* command : {"streak", "static-best"}) {
        const auto refused = run({command});
        EXPECT_EQ(refused.exitCode, 1) << command;
        EXPECT_EQ(refused.error, "Could not open the history database: The file is not a history database.\n") << command;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(store.string() + suffix)) << suffix;
}

// A store file that is still empty, as the app takes it for a new user: the intents read no
// history in it and leave it empty.
TEST_F(IntentCommandTest, AnEmptyStoreFileIsAnEmptyHistory) {
    const std::filesystem::path store = folder.path() / "empty.store";
    // The temporary stream creates the file and closes it at once, leaving zero bytes. The file
    // exists, so IntentHistory::read goes on to open it instead of returning nullopt.
    std::ofstream{store};
    intents.openHistory = [store] { return IntentHistory::read(store, std::chrono::milliseconds(100)); };
    const std::pair<const char*, const char*> answers[] = {
        {"streak", "Your streak is 0 days.\n"},
        {"static-best", "There is no static apnea test yet. Take one in Freediving.\n"},
    };
    for (const auto& [command, answer] : answers) {
        const auto read = run({command});
        EXPECT_EQ(read.exitCode, 0) << command;
        EXPECT_EQ(read.output, answer) << command;
        EXPECT_EQ(read.error, "") << command;
    }
    // Reading must not have written a header or tables into the file.
    EXPECT_EQ(std::filesystem::file_size(store), 0u);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(store.string() + suffix)) << suffix;
}

TEST_F(IntentCommandTest, TheOpeningIntentsHandTheirLinkOn) {
    // With no pinned sports there is nothing to plan, yet the today link is still opened, as the
    // first entry of the list below shows.
    profile.setPinnedCategories({});
    const auto today = run({"start-today"});
    EXPECT_EQ(today.exitCode, 0);
    EXPECT_EQ(today.output, "Nothing is planned today for your pinned sports.\n");
    // open-sport passes no dialog on, so success prints nothing.
    EXPECT_EQ(run({"open-sport", "rowing"}).output, "");
    // The words are joined to “ice HOCKEY”, which finds the sport with the id icehockey whatever
    // the case.
    EXPECT_EQ(run({"open-sport", "ice", "HOCKEY"}).exitCode, 0);  // a name, unquoted
    // The id is wellbeing, without the hyphen, so this text is found by name.
    EXPECT_EQ(run({"open-sport", "Well-being"}).exitCode, 0);
    // ElementsAre compares the order too: one link for each of the four runs above.
    EXPECT_THAT(opened, ElementsAre("pneumora://today", "pneumora://category?id=rowing",
                                    "pneumora://category?id=icehockey", "pneumora://category?id=wellbeing"));

    // The sport is found but the opening reports false, so the result is 1 and not the 2 of a
    // wrong command line.
    appOpens = false;
    const auto closed = run({"open-sport", "golf"});
    EXPECT_EQ(closed.exitCode, 1);
    EXPECT_EQ(closed.error, "Could not open Pneumora.\n");
}

TEST_F(IntentCommandTest, UnknownSportsAndCommandsAreRefused) {
    const auto chess = run({"open-sport", "chess"});
    EXPECT_EQ(chess.exitCode, 1);
    EXPECT_EQ(chess.error, "No sport matches “chess”.\n");
    // Four names contain the text, so none is chosen and the message lists them, separated by
    // commas.
    EXPECT_EQ(run({"open-sport", "sports"}).error,
              "“sports” matches several sports: Combat Sports, Endurance Sports, Racket Sports, Strength Sports.\n");
    // Each row holds the arguments and the first line of the error; the usage follows it. A second
    // static-best is refused like any other extra word.
    const std::pair<std::vector<std::string>, std::string> refusals[] = {
        {{}, "Missing intent."},
        {{"dance"}, "Unexpected intent: dance"},
        {{"streak", "now"}, "Unexpected argument: now"},
        {{"start-today", "please"}, "Unexpected argument: please"},
        {{"static-best", "static-best"}, "Unexpected argument: static-best"},
        {{"open-sport"}, "Missing sport."},
    };
    for (const auto& [arguments, message] : refusals) {
        const auto refused = run(arguments);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.error, message + "\n" + IntentCommand::usage() + "\n");
    }
    // Neither the unknown sports nor the refused command lines got as far as opening a link.
    EXPECT_THAT(opened, IsEmpty());
}

}  // namespace
}  // namespace ventaro
