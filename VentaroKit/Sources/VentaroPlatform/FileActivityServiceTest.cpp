/*
 * Tests the activity service against real files in a temporary folder, reading and damaging them
 * directly to check what the service itself reports. The cases follow an activity from request to
 * end, then cover stray files, unusable folders, a full disk, and damaged or oversized content. A
 * shared completion counter shows that updates and ends report back even when they change nothing.
 */
#include "VentaroPlatform/FileActivityService.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class FileActivityServiceTest : public ::testing::Test {
protected:
    // Not created by the fixture, so the first request has to make it.
    std::filesystem::path folder() const { return filesystemPath(temporary.path()) / "activities"; }

    // Parses the file without going through the service, so read can be compared with what is
    // really on disk.
    Json stored(const std::string& id) const {
        std::ifstream file(folder() / (id + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        return json::parse(text.str());
    }

    // Must stay declared before service, whose initializer calls folder() and so needs the
    // temporary path.
    QTemporaryDir temporary;
    FileActivityService service{folder()};
    int completions = 0;
    ActivityService::Completion done = [this] { ++completions; };
};

TEST_F(FileActivityServiceTest, EachActivityIsAFileThatUpdatesRewriteAndEndsRemove) {
    EXPECT_THAT(service.activities(), IsEmpty());
    const std::string id = service.request(Json{{"title", "Circle"}}, Json{{"phase", "Zeroing"}});
    EXPECT_THAT(service.activities(), ElementsAre(id));
    EXPECT_EQ(stored(id), (Json{{"attributes", {{"title", "Circle"}}}, {"state", {{"phase", "Zeroing"}}}}));
    // Exactly 0700: other users can neither list nor open the activities.
    EXPECT_EQ(std::filesystem::status(folder()).permissions(), std::filesystem::perms::owner_all);

    service.update(id, Json{{"phase", "Breathe in"}}, done);
    EXPECT_EQ(stored(id)["state"], (Json{{"phase", "Breathe in"}}));
    EXPECT_EQ(stored(id)["attributes"], (Json{{"title", "Circle"}}));
    EXPECT_EQ(service.read(id), stored(id));

    service.end(id, done);
    EXPECT_THAT(service.activities(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder() / (id + ".json")));
    EXPECT_EQ(service.read(id), std::nullopt);

    // An update that arrives after the end does not bring the activity back.
    service.update(id, Json{{"phase", "Late"}}, done);
    EXPECT_THAT(service.activities(), IsEmpty());
    // The update, the end and the late update each completed once.
    EXPECT_EQ(completions, 3);
}

TEST_F(FileActivityServiceTest, ActivitiesOutliveTheServiceAndStrayFilesAreNoActivities) {
    const std::string first = service.request(Json{{"title", "A"}}, Json::object());
    const std::string second = service.request(Json{{"title", "B"}}, Json::object());
    std::ofstream(folder() / "notes.json") << "{}";
    // A valid identifier with the wrong extension, then a folder with a valid name: the extension
    // check and the regular-file check each have one entry to refuse.
    std::ofstream(folder() / "0b3c5d2e-1111-4222-8333-944455556666.txt") << "{}";
    std::filesystem::create_directory(folder() / "1b3c5d2e-1111-4222-8333-944455556666.json");

    // A second service on the same folder stands in for the app's next launch.
    FileActivityService afterRestart(folder());
    // Identifiers are random, so either activity may sort first.
    EXPECT_THAT(afterRestart.activities(), UnorderedElementsAre(first, second));
    afterRestart.end(first, done);
    // "../notes" and "notes" are not identifiers, so nothing is removed, yet both calls complete;
    // with the end of the first activity that makes three.
    afterRestart.end("../notes", done);
    afterRestart.end("notes", done);
    EXPECT_THAT(service.activities(), ElementsAre(second));
    EXPECT_TRUE(std::filesystem::exists(folder() / "notes.json"));
    EXPECT_EQ(completions, 3);
}

TEST_F(FileActivityServiceTest, AMissingFolderHasNoActivitiesAndAnUnwritableOneRefusesRequests) {
    FileActivityService nowhere(filesystemPath(temporary.path()) / "missing");
    EXPECT_THAT(nowhere.activities(), IsEmpty());

    std::ofstream(filesystemPath(temporary.path()) / "file") << "";
    // A folder below a regular file cannot be made by any user. Permission bits would not do here,
    // as root passes them.
    FileActivityService blocked(filesystemPath(temporary.path()) / "file" / "activities");
    EXPECT_THROW(blocked.request(Json::object(), Json::object()), std::runtime_error);
    // A well-formed identifier gets past fileOf, so these two calls reach the file system and must
    // still complete without throwing.
    blocked.update("0b3c5d2e-1111-4222-8333-944455556666", Json::object(), done);
    blocked.end("0b3c5d2e-1111-4222-8333-944455556666", done);
    EXPECT_EQ(completions, 2);
}

TEST_F(FileActivityServiceTest, OnAFullDiskAnActivityKeepsItsLastStateAndARequestSaysWhy) {
    // Mounted on the service's own folder before the first request, since a later mount would hide
    // the files already there. As a local it is unmounted before the fixture removes the temporary
    // folder.
    const fixtures::FullDisk disk(folder());
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    const std::string id = service.request(Json{{"title", "Circle"}}, Json{{"phase", "Zeroing"}});
    disk.fill();
    service.update(id, Json{{"phase", "Breathe in"}}, done);
    EXPECT_EQ(completions, 1);
    // The failed write must leave the old file whole, not truncated or half replaced.
    EXPECT_EQ(stored(id)["state"], (Json{{"phase", "Zeroing"}}));
    try {
        service.request(Json{{"title", "Box"}}, Json{});
        FAIL() << "the request should fail";
    } catch (const std::runtime_error& error) {
        // The request's message has to carry the system's reason, not only the path.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("No space left on device"));
    }
    // The refused request must leave no file that would be listed as an activity.
    EXPECT_THAT(service.activities(), ElementsAre(id));
}

TEST_F(FileActivityServiceTest, ADamagedActivityIsStillListedAndEnded) {
    const std::string id = service.request(Json::object(), Json::object());
    // The temporary stream closes at the end of the statement, so the damaged text is in the file
    // before the update.
    std::ofstream(folder() / (id + ".json")) << "{damaged";
    service.update(id, Json{{"phase", "Hold"}}, done);
    // Listing goes by file name and never opens the content, which lets a damaged activity still
    // be found and ended.
    EXPECT_THAT(service.activities(), ElementsAre(id));
    EXPECT_EQ(service.read(id), std::nullopt);
    EXPECT_EQ(service.read("../activities"), std::nullopt);
    service.end(id, done);
    EXPECT_THAT(service.activities(), IsEmpty());
}

TEST_F(FileActivityServiceTest, AFileLargerThanAnyActivityIsNotRead) {
    const std::string id = service.request(Json{{"title", "Circle"}}, Json::object());
    // The limit is 64 * 1024 = 65,536 bytes. The JSON around the title adds 38, so the first file
    // has 60,038 bytes and is read; the second is far over and is refused.
    for (const auto& [titleLength, read] : {std::pair{std::size_t{60'000}, true}, std::pair{std::size_t{20'000'000}, false}}) {
        std::ofstream(folder() / (id + ".json")) << Json{{"attributes", {{"title", std::string(titleLength, 'x')}}}, {"state", Json::object()}}.dump();
        EXPECT_EQ(service.read(id).has_value(), read) << titleLength;
    }
    EXPECT_THAT(service.activities(), ElementsAre(id));
}

}  // namespace
}  // namespace ventaro
