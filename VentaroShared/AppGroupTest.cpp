/*
 * Checks how the app group is chosen and how its defaults files are opened, mostly on real files
 * in a temporary folder. The identifier tests write settings files and pass them in the order in
 * which they should be consulted. The defaults tests write through one object and read back
 * through a new one, so that they see what reached the file. The container test alone works in the
 * standard locations, switched to Qt's test mode.
 */
#include "VentaroShared/AppGroup.h"

#include <fstream>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;

// GoogleTest makes a new fixture for each test, so no test sees another's files.
class AppGroupTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return filesystemPath(temporary.path()); }

    // A settings file with the given text, or none for an absent text.
    std::filesystem::path settings(const std::string& name, const std::optional<std::string>& text) {
        // The path is returned even when no file is written, so a case can name a file that does
        // not exist. The folder is not made then either.
        const auto file = folder() / name / AppGroup::settingsFileName;
        if (text) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << *text;
        }
        return file;
    }

    QTemporaryDir temporary;
};

// An absent text stands for a missing file, while a text that cannot be used stands for a file
// that exists and is passed over.
struct IdentifierCase {
    const char* what;
    std::optional<std::string> own;
    std::optional<std::string> app;
    std::string expected;
};

TEST_F(AppGroupTest, IdentifierComesFromTheFirstUsableListElseTheDefault) {
    const IdentifierCase cases[] = {
        {"no settings anywhere", std::nullopt, std::nullopt, "group.app.pneumora"},
        {"no list key", R"({"other": 1})", std::nullopt, "group.app.pneumora"},
        {"foreign entries only", R"({"ALTAppGroups": ["group.one", "group.two"]})", std::nullopt, "group.one"},
        {"a prefixed entry wins over earlier ones",
         R"({"ALTAppGroups": ["group.one", "group.app.pneumora.beta", "group.app.pneumora"]})", std::nullopt,
         "group.app.pneumora.beta"},
        {"the prefix test is case-sensitive", R"({"ALTAppGroups": ["group.x", "GROUP.APP.PNEUMORA"]})",
         std::nullopt, "group.x"},
        {"the widget's own list wins", R"({"ALTAppGroups": ["group.own"]})", R"({"ALTAppGroups": ["group.app"]})",
         "group.own"},
        {"an empty own list falls through", R"({"ALTAppGroups": []})", R"({"ALTAppGroups": ["group.app"]})",
         "group.app"},
        {"a list with a non-text entry falls through", R"({"ALTAppGroups": ["group.own", 3]})",
         R"({"ALTAppGroups": ["group.app"]})", "group.app"},
        {"a list that is no list falls through", R"({"ALTAppGroups": "group.own"})",
         R"({"ALTAppGroups": ["group.app"]})", "group.app"},
        {"damaged settings fall through", "{not json", R"({"ALTAppGroups": ["group.app"]})", "group.app"},
        {"settings that are no object fall through", "[1]", std::nullopt, "group.app.pneumora"},
    };
    for (const auto& c : cases) {
        const auto own = settings("own", c.own);
        const auto app = settings("app", c.app);
        // The widget's order: its own file first, then the app's.
        EXPECT_EQ(AppGroup::identifier({own, app}), c.expected) << c.what;
        // Both folders go before the next case, since a case with an absent text writes nothing
        // and would otherwise read the file left by the previous one.
        std::filesystem::remove_all(folder() / "own");
        std::filesystem::remove_all(folder() / "app");
    }
}

TEST_F(AppGroupTest, OnlyTheWidgetReadsTheAppsSettingsAfterItsOwn) {
    // Nothing is read here, so the folder need not exist.
    const std::filesystem::path data = "/data";
    EXPECT_THAT(AppGroup::settingsFiles(data, "VentaroWidgets"),
                ElementsAre(data / "VentaroWidgets" / "Info.json", data / "Pneumora" / "Info.json"));
    // The running name is compared exactly: another case, or an empty name, counts as the app and
    // gets one file.
    for (const char* name : {"Pneumora", "pneumora", "ventarowidgets", "VENTAROWIDGETS", ""})
        EXPECT_THAT(AppGroup::settingsFiles(data, name), ElementsAre(data / "Pneumora" / "Info.json")) << name;
}

TEST_F(AppGroupTest, AContainerNeedsAFolderNameThatCanBeMade) {
    // Test mode sends the standard locations to folders of their own, so the container made below
    // does not land in the user's data.
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_TRUE(AppGroup::containerIsUsable("group.app.pneumora.test"));
    // Each of these is empty, refers to a folder itself or its parent, or spans more than one path
    // component. The checks are EXPECT and not ASSERT, so test mode is switched off again even
    // after a failure.
    for (const char* name : {"", ".", "..", "../escape", "a/b"}) EXPECT_FALSE(AppGroup::containerIsUsable(name)) << name;
    QStandardPaths::setTestModeEnabled(false);
}

// The widget and the intents read the suite when there is one and never another file in its
// place; what they cannot read gives settings for this run only.
TEST_F(AppGroupTest, ReadersTakeTheSuiteOrTheStandardFileElseThisRunOnly) {
    const auto suite = folder() / "suite.json";
    const auto standard = folder() / "standard.json";

    // The object lives only for this statement, so the next line reads the value from the file and
    // not from memory.
    AppGroup::openDefaults(suite, standard)->set("where", std::string("suite"));
    EXPECT_EQ(JsonFileDefaults(suite).text("where"), "suite");

    AppGroup::openDefaults(std::nullopt, standard)->set("where", std::string("standard"));
    EXPECT_EQ(JsonFileDefaults(standard).text("where"), "standard");

    // Opening for output replaces the valid settings written above with text that does not parse.
    std::ofstream(suite) << "{damaged";
    const auto memory = AppGroup::openDefaults(suite, standard);
    // The standard file is valid at this point and holds "where", so falling back to it would show
    // up here as another type and below as a value.
    EXPECT_NE(dynamic_cast<InMemoryDefaults*>(memory.get()), nullptr);
    EXPECT_EQ(memory->text("where"), std::nullopt);
}

// A damaged shared file once made the app open the standard file a second time in its place; the
// two objects each rewrote the whole file, so the standard settings lost what the other wrote.
TEST_F(AppGroupTest, TheAppOpensEachFileOnceAndKeepsADamagedOneAside) {
    const auto suite = folder() / "defaults.json";
    const auto standard = folder() / "standard.json";
    std::ofstream(suite) << "{damaged";
    {
        // The block ends the life of the app's two objects before their files are read back.
        const AppGroup::AppDefaults opened = AppGroup::openAppDefaults(suite, standard);
        EXPECT_NE(&opened.sharedDefaults(), &opened.standardDefaults());
        // Exactly one text is expected: the missing standard file is no problem to report, only
        // the damaged suite is.
        ASSERT_THAT(opened.problems(), ElementsAre(::testing::HasSubstr("It is kept as defaults.damaged.json")));
        // Each suite gets a key of its own, so the checks below can tell whether one object's
        // write lost or leaked into the other's file.
        opened.standardDefaults().set("ventaro.highestCustomExerciseID", std::int64_t{9000007});
        opened.sharedDefaults().set("ventaro.level", std::string("expert"));
    }
    EXPECT_EQ(JsonFileDefaults(standard).integer("ventaro.highestCustomExerciseID"), 9000007);
    // The shared setting must not turn up in the standard file, although the suite was damaged at
    // the start.
    EXPECT_EQ(JsonFileDefaults(standard).text("ventaro.level"), std::nullopt);
    EXPECT_EQ(JsonFileDefaults(suite).text("ventaro.level"), "expert");
    QFile kept(qtPath(folder() / "defaults.damaged.json"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The damaged content is moved aside byte for byte, so nothing the user had is lost.
    EXPECT_EQ(kept.readAll(), "{damaged");

    // Reported once: the next start finds the fresh file.
    EXPECT_THAT(AppGroup::openAppDefaults(suite, standard).problems(), ::testing::IsEmpty());

    // Without a usable group the shared settings are the standard object itself.
    const AppGroup::AppDefaults alone = AppGroup::openAppDefaults(std::nullopt, standard);
    // Addresses are compared, not contents: two objects on one file could hold equal values and
    // still overwrite each other.
    EXPECT_EQ(&alone.sharedDefaults(), &alone.standardDefaults());
}

TEST_F(AppGroupTest, HostileSettingsFilesFallThroughAtOnce) {
    const auto own = settings("own", std::nullopt);
    const auto app = settings("app", R"({"ALTAppGroups": ["group.app"]})");
    std::filesystem::create_directories(own.parent_path());
    // Opening a named pipe for plain reading waits until a writer appears. None does here, so such
    // a read would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0);
    EXPECT_EQ(AppGroup::identifier({own, app}), "group.app");
    std::filesystem::remove(own);
    // This device delivers bytes without end, so reading until the end of the file would never
    // finish.
    std::filesystem::create_symlink("/dev/zero", own);
    EXPECT_EQ(AppGroup::identifier({own, app}), "group.app");
    std::filesystem::remove(own);
    // The text is valid JSON with a usable list, so only its size rules it out: 1 << 20 is 1048576
    // spaces, against a limit of 64 * 1024 = 65536 bytes.
    std::ofstream(own) << R"({"ALTAppGroups": ["group.own"], "pad": ")" << std::string(1 << 20, ' ') << "\"}";
    EXPECT_EQ(AppGroup::identifier({own, app}), "group.app");
}

}  // namespace
}  // namespace ventaro
