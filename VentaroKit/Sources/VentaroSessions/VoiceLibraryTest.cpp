/*
 * Runs VoiceLibrary on real files in a temporary directory and checks what lookups find, what
 * imports and removals leave on disk and what they refuse. The fixture gives a user folder and a
 * bundled one, neither created until a test writes there. Small helpers plant files and read
 * folders back, so that a test can compare the disk before and after a call. Imports cut short are
 * played out in a forked child that exits without cleaning up, and a second fixture adds links
 * that lead to folders outside the library's own.
 */
#include "VentaroSessions/VoiceLibrary.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroCore/ConnectionLine.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroSessions/StagedRecordings.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Settings that differ from the defaults in the chosen pack alone; nullopt means that no choice
// was made.
AudioSettings withPack(std::optional<std::string> pack) {
    AudioSettings settings;
    settings.voicePack = std::move(pack);
    return settings;
}

// The file holds its own name, so its contents later tell where it came from: an untouched
// "hold.wav" reads "hold.wav", while a copy made from "Hold.MP3" would read "Hold.MP3".
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << file.filename().string();
}

// Members are initialised in the order they are declared, and each path here is built from one
// above it, so the temporary folder has to come first and the library last. The folder and all in
// it go when the fixture is destroyed.
class VoiceLibraryTest : public ::testing::Test {
    QTemporaryDir folder;

protected:
    fs::path root = filesystemPath(folder.path());
    fs::path data = root / "data";
    fs::path bundled = root / "app" / "recordings";
    fs::path packs = data / "RecordedVoice";
    VoiceLibrary library{data, bundled};
};

TEST_F(VoiceLibraryTest, LocationsAreTheUserFolderThenTheAppsRecordings) {
    EXPECT_EQ(library.directory(), packs);
    EXPECT_THAT(library.directories(), ElementsAre(packs, bundled));
    EXPECT_THAT(VoiceLibrary(data, std::nullopt).directories(), ElementsAre(packs));
}

TEST_F(VoiceLibraryTest, WithoutPacksTheSynthesizerSpeaks) {
    EXPECT_THAT(library.voices(), IsEmpty());
    // No choice, the synthesiser by name and a pack that is not installed: with nothing installed
    // to fall back on, all three come out as nullopt.
    for (const auto& choice : {std::optional<std::string>(), std::optional<std::string>("system"),
                               std::optional<std::string>("anna")})
        EXPECT_EQ(library.resolvedVoice(withPack(choice)), std::nullopt);
    EXPECT_EQ(library.recording(ApneaCuePlanner::holdLine, "anna"), std::nullopt);
    EXPECT_EQ(library.recordedLineCount("anna"), 0);
    EXPECT_FALSE(fs::exists(packs));  // only read, never created
}

TEST_F(VoiceLibraryTest, PacksAreFoldersWithRecordingsListedOnceInCodePointOrder) {
    touch(packs / "anna" / "hold.mp3");
    touch(bundled / "anna" / "hold.wav");
    touch(bundled / "Zed" / "breathe-in.m4a");
    touch(packs / "\xC3\x89mile" / "hold.aiff");  // É sorts after every ASCII name
    touch(packs / "loud" / "HOLD.MP3");           // an upper-case extension still makes a pack
    // A pack needs a recording directly inside a folder. This one holds only text, the next only a
    // subfolder, and the stray file after them is no folder at all.
    touch(packs / "notes" / "readme.txt");
    touch(packs / "empty" / "sub" / "hold.mp3");  // recordings one level too deep
    touch(packs / "stray.mp3");
    touch(packs / ".importing" / "hold.mp3");     // a pack not yet in place
    // The order is by byte: "Z" (0x5A) comes before "a" (0x61), and "É" begins with 0xC3. "anna"
    // lies in both locations but goes through a set, so it is listed once.
    EXPECT_THAT(library.voices(), ElementsAre("Zed", "anna", "loud", "\xC3\x89mile"));
}

TEST_F(VoiceLibraryTest, TheChosenPackSpeaksWhenInstalledElseTheFirst) {
    touch(packs / "beta" / "hold.mp3");
    touch(bundled / "alpha" / "hold.mp3");
    // Without a choice the first name wins wherever its pack lies, so the shipped "alpha" comes
    // before the user's "beta". A pack that is gone falls back the same way, but "system" keeps
    // the synthesiser although packs are installed.
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> cases{
        {std::nullopt, "alpha"},
        {"system", std::nullopt},
        {"beta", "beta"},
        {"alpha", "alpha"},
        {"gone", "alpha"},
    };
    for (const auto& [choice, expected] : cases)
        EXPECT_EQ(library.resolvedVoice(withPack(choice)), expected) << choice.value_or("(none)");
}

TEST_F(VoiceLibraryTest, RecordingsAreFoundByStemUserFolderFirstThenByFileType) {
    touch(bundled / "anna" / "hold.mp3");
    touch(packs / "anna" / "hold.wav");
    touch(packs / "anna" / "hold.aiff");
    touch(packs / "anna" / "breathe-in.aac");
    touch(packs / "anna" / "breathe-in.mp3");
    touch(packs / "anna" / "breathe-in.m4a");
    touch(packs / "anna" / "trainer-disconnected.WAV");
    touch(bundled / "bert" / "hold.m4a");

    // The location is the outer loop and the file type the inner one: the user's "hold.wav" beats
    // the shipped "hold.mp3", although mp3 is tried before wav, and it beats "hold.aiff" beside it
    // because wav is tried before aiff.
    EXPECT_EQ(library.recording(ApneaCuePlanner::holdLine, "anna"), packs / "anna" / "hold.wav");
    EXPECT_EQ(library.recording("H\xC3\x93LD!", "anna"), packs / "anna" / "hold.wav");  // same stem
    EXPECT_EQ(library.recording(ApneaCuePlanner::breatheInLine, "anna"), packs / "anna" / "breathe-in.mp3");
    EXPECT_EQ(library.recording(ApneaCuePlanner::holdLine, "bert"), bundled / "bert" / "hold.m4a");
    // Lookups form lower-case extensions only.
    EXPECT_EQ(library.recording(ConnectionLine::lost, "anna"), std::nullopt);
    EXPECT_EQ(library.recording("Relax", "anna"), std::nullopt);
    EXPECT_EQ(library.recording(ApneaCuePlanner::holdLine, "nobody"), std::nullopt);

    // This counts lines, not files. The two locations hold seven files for "anna", but several
    // serve the same line and one has an upper-case extension, which leaves "hold" and
    // "breathe-in".
    EXPECT_EQ(library.recordedLineCount("anna"), 2);
    EXPECT_EQ(library.recordedLineCount("bert"), 1);
}

// A FIFO would stall the player that opens it and a device upset it; a link to a recording of the
// user's plays.
TEST_F(VoiceLibraryTest, OnlyRegularFilesAreRecordings) {
    fs::create_directories(packs / "anna");
    // The FIFO takes the name that a lookup tries first, so the "hold.wav" beside it is found only
    // if the lookup passes over the FIFO and goes on.
    ASSERT_EQ(::mkfifo((packs / "anna" / "hold.mp3").c_str(), 0600), 0);
    touch(packs / "anna" / "hold.wav");
    touch(root / "takes" / "breathe in.wav");
    fs::create_symlink(root / "takes" / "breathe in.wav", packs / "anna" / "breathe-in.mp3");
    fs::create_symlink("/dev/zero", packs / "anna" / "trainer-disconnected.mp3");
    EXPECT_EQ(library.recording(ApneaCuePlanner::holdLine, "anna"), packs / "anna" / "hold.wav");
    // The file type is asked through the link: this one leads to a regular file and counts, while
    // the one to /dev/zero leads to a device and does not.
    EXPECT_EQ(library.recording(ApneaCuePlanner::breatheInLine, "anna"), packs / "anna" / "breathe-in.mp3");
    EXPECT_EQ(library.recording(ConnectionLine::lost, "anna"), std::nullopt);
}

TEST_F(VoiceLibraryTest, ImportCopiesTheRecordingsOfScriptLinesUnderTheirStems) {
    const fs::path source = root / "From Studio";
    touch(source / "Hold.MP3");
    touch(source / "breathe in.wav");
    touch(source / "zzz unknown.m4a");
    touch(source / "another.aac");
    touch(source / "notes.txt");
    touch(packs / "From Studio" / "hold.wav");  // an older take of the same line

    // The empty component adds a trailing separator, which leaves the path without a file name;
    // the pack's name must then come from the component before it.
    const auto result = library.importVoice(source / "");
    // Files of a recording type that match no line are reported, sorted by name. "notes.txt" is
    // not of such a type, so it is neither copied nor reported.
    EXPECT_EQ(result, (VoiceLibrary::ImportResult{
                          .voice = "From Studio", .copied = 2, .unmatched = {"another.aac", "zzz unknown.m4a"}}));
    const fs::path pack = packs / "From Studio";
    EXPECT_TRUE(fs::exists(pack / "hold.mp3"));
    // Replacing goes by stem, not by file name: the new "hold.mp3" puts out the older "hold.wav",
    // or the pack would hold two recordings of one line.
    EXPECT_FALSE(fs::exists(pack / "hold.wav"));
    EXPECT_TRUE(fs::exists(pack / "breathe-in.wav"));
    EXPECT_FALSE(fs::exists(pack / "notes.txt"));
    EXPECT_THAT(library.voices(), ElementsAre("From Studio"));
    EXPECT_EQ(library.recordedLineCount("From Studio"), 2);

    EXPECT_EQ(library.importVoice(source, "Mine").voice, "Mine");
    EXPECT_TRUE(fs::exists(packs / "Mine" / "hold.mp3"));
}

TEST_F(VoiceLibraryTest, ImportingAPackOntoItselfIsRefusedAndKeepsItsRecordings) {
    touch(packs / "anna" / "hold.mp3");
    touch(packs / "anna" / "breathe-in.wav");
    // Three spellings of one folder: plain, with a trailing separator and with a "." inside. The
    // refusal has to compare where the paths lead, as their text differs.
    for (const auto& [source, name] : {std::pair{packs / "anna", std::optional<std::string>()},
                                       std::pair{packs / "anna" / "", std::optional<std::string>()},
                                       std::pair{packs / "." / "anna", std::optional<std::string>("anna")}}) {
        EXPECT_THROW(library.importVoice(source, name), fs::filesystem_error) << source;
        EXPECT_TRUE(fs::exists(packs / "anna" / "hold.mp3"));
        EXPECT_TRUE(fs::exists(packs / "anna" / "breathe-in.wav"));
    }
    EXPECT_EQ(library.recordedLineCount("anna"), 2);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contents(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Every entry of the folder, hidden ones too.
std::vector<std::string> namesIn(const fs::path& folder) {
    // A directory is read in no fixed order, so callers that expect more than one name compare
    // without regard to order.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// The pack as it was before a failed import: its two recordings, untouched, and nothing beside.
void expectAnnasOldPack(const fs::path& pack) {
    // The contents are compared as well as the names, because a copy from another source could
    // stand under the same name.
    EXPECT_THAT(namesIn(pack), UnorderedElementsAre("hold.wav", "breathe-in.wav"));
    EXPECT_EQ(contents(pack / "hold.wav"), "hold.wav");
    EXPECT_EQ(contents(pack / "breathe-in.wav"), "breathe-in.wav");
}

TEST_F(VoiceLibraryTest, AFolderWithTwoFilesForOneLineIsRefusedBeforeAnythingIsCopied) {
    touch(packs / "anna" / "hold.wav");
    touch(packs / "anna" / "breathe-in.wav");
    const fs::path source = root / "anna";
    // This file clashes with nothing, so an import that looked for clashes while copying could
    // already have put it in the pack.
    touch(source / "breathe in.mp3");
    touch(source / "hold.mp3");
    // The two names are separate files only where the file system tells letter case apart.
    touch(source / "Hold.MP3");

    try {
        library.importVoice(source);
        FAIL() << "the import should fail";
    } catch (const fs::filesystem_error& error) {
        // The names are put in byte order, "H" (0x48) before "h" (0x68), so the sentence is the
        // same whichever file the directory gives first.
        EXPECT_STREQ(error.what(), "“Hold.MP3” and “hold.mp3” are recordings of the same line.");
    }
    expectAnnasOldPack(packs / "anna");
    // A new pack is not even begun.
    EXPECT_THROW(library.importVoice(source, "bert"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(packs / "bert"));
}

// A re-import that fails halfway, after a recording was copied, leaves the pack's recordings as
// they were and no copy behind.
TEST_F(VoiceLibraryTest, AnImportThatFailsKeepsTheOldRecordings) {
    // Both kinds get through the search of the source folder, which goes by names alone, and fail
    // only when their bytes are to be copied.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> unreadable{
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }},
        {"a link to nothing", [&](const fs::path& file) { fs::create_symlink(root / "gone.mp3", file); }},
    };
    touch(packs / "anna" / "hold.wav");
    touch(packs / "anna" / "breathe-in.wav");
    for (const auto& [what, place] : unreadable) {
        SCOPED_TRACE(what);
        const fs::path source = root / what / "anna";
        touch(source / "breathe in.mp3");  // copied first
        // Recordings are copied in the order of their stems, "breathe-in" before "hold", so the
        // failure comes when one good copy has already been made.
        place(source / "hold.mp3");

        EXPECT_THROW(library.importVoice(source), fs::filesystem_error);
        expectAnnasOldPack(packs / "anna");

        // A new pack whose import fails leaves no folder behind.
        EXPECT_THROW(library.importVoice(source, "bert"), fs::filesystem_error);
        EXPECT_FALSE(fs::exists(packs / "bert"));
    }
}

TEST_F(VoiceLibraryTest, AnImportOntoAFullDiskKeepsTheOldRecordings) {
    const fixtures::FullDisk disk(root / "disk");
    // Without the mounted disk no copy would run out of space, so the test is skipped instead of
    // passing without having checked anything.
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    VoiceLibrary onDisk(disk.folder(), std::nullopt);
    const fs::path pack = onDisk.directory() / "anna";
    touch(pack / "hold.wav");
    touch(pack / "breathe-in.wav");
    const fs::path source = root / "anna";
    fs::create_directories(source);
    std::ofstream(source / "hold.mp3") << std::string(64 * 1024, 'x');
    // The disk is filled only now because the old pack had to be written to it first. The source
    // lies outside the disk's folder, so only the import's copy meets the lack of space.
    disk.fill();

    try {
        onDisk.importVoice(source);
        FAIL() << "the import should fail";
    } catch (const fs::filesystem_error& error) {
        // The user's file, not the pack's hidden copy of it.
        EXPECT_STREQ(error.what(), "no space left on device while copying “hold.mp3”.");
    }
    expectAnnasOldPack(pack);
}

// Other systems write hidden companions beside each file ("._hold.mp3"): they are not recordings,
// neither in a folder to import nor in a pack.
TEST_F(VoiceLibraryTest, HiddenFilesAreNotRecordings) {
    const fs::path source = root / "anna";
    touch(source / "hold.mp3");
    touch(source / "._hold.mp3");
    touch(source / ".breathe in.wav");
    // The unmatched list stays empty: hidden files are passed over, not reported as files without
    // a line.
    EXPECT_EQ(library.importVoice(source), (VoiceLibrary::ImportResult{.voice = "anna", .copied = 1}));
    EXPECT_THAT(namesIn(packs / "anna"), ElementsAre("hold.mp3"));

    touch(packs / "bert" / "._hold.mp3");
    EXPECT_THAT(library.voices(), ElementsAre("anna"));
}

// The app killed halfway through an import: what that import left in the pack.
void cutShort(const fs::path& pack, const fs::path& recording, const std::string& stem) {
    fs::create_directories(pack);
    // The import dies in a child process, so the test itself lives on to look at what was left.
    // The child adds one recording and never commits it; _exit() also keeps it from running the
    // rest of the test.
    const pid_t child = fork();
    if (child == 0) {
        StagedRecordings staged(pack);
        staged.add(recording, stem, "mp3");
        _exit(0);  // no destructor runs, as none does when the app is killed
    }
    // When fork() fails it returns -1, and waitpid() would take that as a wait for any child.
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Status 0 shows that the child got as far as its _exit(0), so the copy was made, and did not
    // crash on the way.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(VoiceLibraryTest, WhatAnImportCutShortLeftGoesAtTheNextStartOrImport) {
    const fs::path source = root / "studio";
    touch(source / "hold.mp3");
    touch(source / "breathe in.mp3");
    touch(packs / "anna" / "hold.wav");
    cutShort(packs / "anna", source / "breathe in.mp3", "breathe-in");
    cutShort(packs / "bert", source / "hold.mp3", "hold");  // a new pack
    fs::create_directories(packs / "empty");                // the user's own folder
    ASSERT_THAT(namesIn(packs / "anna"), UnorderedElementsAre("hold.wav", ".breathe-in.mp3.importing"));
    ASSERT_THAT(namesIn(packs / "bert"), ElementsAre(".hold.mp3.importing"));
    // The unfinished copy in "bert" is hidden, so the folder does not yet count as a pack.
    EXPECT_THAT(library.voices(), ElementsAre("anna"));

    library.removeLeftovers();  // as the app starts
    EXPECT_THAT(namesIn(packs / "anna"), ElementsAre("hold.wav"));
    // A folder is removed when leftovers were found in it and nothing else remains. "bert" meets
    // both conditions; "empty" never held a leftover, so it stays although it is just as empty.
    EXPECT_FALSE(fs::exists(packs / "bert"));
    EXPECT_TRUE(fs::exists(packs / "empty"));

    // An import clears up after an import of another pack too.
    cutShort(packs / "bert", source / "hold.mp3", "hold");
    library.importVoice(source, "carl");
    EXPECT_FALSE(fs::exists(packs / "bert"));
    EXPECT_THAT(library.voices(), ElementsAre("anna", "carl"));
}

// Every file under the folder (links as where they lead, not followed) and what it holds.
std::map<std::string, std::string> tree(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // This has to be asked first, since is_regular_file() and is_directory() look through a
        // link and would tell the kind of its target.
        if (entry.is_symlink())
            found[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[name] = contents(entry.path());
        else
            found[name] = entry.is_directory() ? "(folder)" : "(other)";
    }
    return found;
}

// The user's own folder of recordings that a link in the app's folder leads to.
class VoicePackLinkTest : public VoiceLibraryTest {
protected:
    VoicePackLinkTest() {
        // The linked folder and the source share the name "packL", so an import without a name
        // lands on the link. Both also record "hold", in different types, so a write through the
        // link would replace the user's own file and show up in the tree.
        touch(users / "packL" / "hold.mp3");
        touch(users / "packL" / "notes.txt");
        touch(users / "anna" / "breathe-in.wav");
        touch(source / "hold.wav");
        touch(source / "breathe in.mp3");
        // Taken after the files are written, as the state that later comparisons expect. The
        // source lies outside this folder, so tests can change it freely.
        before = tree(users);
    }

    // The app killed after the first piece of an import's copy.
    void importCutShort() {
        const pid_t child = fork();
        if (child == 0) {
            // The first call reports 0 bytes and comes before any file is staged. Exiting there
            // would leave nothing to clear up, so the child waits for a call with bytes copied.
            library.importVoice(source, std::nullopt, [](std::uint64_t copied, std::uint64_t) {
                if (copied > 0) _exit(0);  // no destructor runs, as none does when the app is killed
            });
            // Reached only when the import ran to its end without being cut; the status then fails
            // the parent's last check.
            _exit(1);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    fs::path users = root / "users own";
    fs::path source = root / "studio" / "packL";
    std::map<std::string, std::string> before;
};

TEST_F(VoicePackLinkTest, APackThatIsALinkIsReplacedByNameNeverWrittenThrough) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> inPlace{
        {"a link to a folder of the user's", [&](const fs::path& pack) { fs::create_symlink(users / "packL", pack); }},
        {"a link to nothing", [&](const fs::path& pack) { fs::create_symlink(root / "gone", pack); }},
        {"a file", [](const fs::path& pack) { touch(pack); }},
        {"a FIFO", [](const fs::path& pack) { ASSERT_EQ(::mkfifo(pack.c_str(), 0600), 0); }},
    };
    for (const auto& [what, place] : inPlace) {
        SCOPED_TRACE(what);
        // The round before left a real folder as the pack, which an import would update in place.
        // Starting afresh makes each round meet the thing it is about.
        fs::remove_all(packs);
        fs::create_directories(packs);
        place(packs / "packL");
        EXPECT_EQ(library.importVoice(source).copied, 2);
        // symlink_status() describes the entry itself, so a link to a folder would not pass here.
        EXPECT_EQ(fs::symlink_status(packs / "packL").type(), fs::file_type::directory);
        // The listing includes hidden names, so it also shows that the folder the pack was made in
        // was renamed and not copied.
        EXPECT_THAT(namesIn(packs), ElementsAre("packL"));
        EXPECT_THAT(namesIn(packs / "packL"), UnorderedElementsAre("hold.wav", "breathe-in.mp3"));
        EXPECT_EQ(tree(users), before);
        // Writing through the link to nothing would have created this folder.
        EXPECT_FALSE(fs::exists(root / "gone"));
    }
}

// The link stays until the new pack is whole: an import that fails or is cut short leaves it.
TEST_F(VoicePackLinkTest, AnImportThatDoesNotFinishLeavesTheLinkAndWhatItLeadsTo) {
    fs::create_directories(packs);
    fs::create_symlink(users / "packL", packs / "packL");
    fs::create_directories(source / "hold.mp3");  // unreadable, copied after "breathe in.mp3"
    // With "hold.wav" still there, the source would have two entries for one line and be refused
    // before the copy, which is the step meant to fail here.
    fs::remove(source / "hold.wav");
    EXPECT_THROW(library.importVoice(source), fs::filesystem_error);
    // The failed import has also removed its half-made pack, whose hidden name would be listed
    // here.
    EXPECT_THAT(namesIn(packs), ElementsAre("packL"));
    EXPECT_TRUE(fs::is_symlink(packs / "packL"));

    fs::remove(source / "hold.mp3");
    touch(source / "hold.wav");
    importCutShort();
    // Taking the pack's name is the last step of an import, so a cut during the copy comes before
    // the link is touched.
    EXPECT_TRUE(fs::is_symlink(packs / "packL"));
    library.removeLeftovers();  // as the app starts
    // Clearing up removes the hidden half-made pack and passes over the link without looking
    // inside.
    EXPECT_THAT(namesIn(packs), ElementsAre("packL"));
    EXPECT_TRUE(fs::is_symlink(packs / "packL"));
    EXPECT_EQ(tree(users), before);
    EXPECT_THAT(library.voices(), ElementsAre("packL"));  // still read through the link
}

TEST_F(VoicePackLinkTest, RemovingALinkedPackRemovesTheLinkOnly) {
    fs::create_directories(packs);
    fs::create_symlink(users / "packL", packs / "packL");
    library.remove("packL");
    // Removing a link deletes the entry alone, so the user's recordings behind it are still there
    // for the comparison below.
    EXPECT_THAT(namesIn(packs), IsEmpty());
    EXPECT_EQ(tree(users), before);
}

// "RecordedVoice" itself a link to the user's folder: its packs are read, and the first import or
// removal puts a folder of the app's own in its place.
TEST_F(VoicePackLinkTest, TheAppsPackFolderIsNeverWrittenThroughALink) {
    // In a pack of the app's own this name would be cleared away. Behind the link it has to stay,
    // so the expected tree is taken again with it included.
    touch(users / "packL" / ".hold.wav.importing");  // as an earlier version left it
    before = tree(users);
    fs::create_directories(data);
    fs::create_symlink(users, packs);
    EXPECT_THAT(library.voices(), ElementsAre("anna", "packL"));
    library.removeLeftovers();
    // The pack folder is a link here, so clearing up returns before it lists anything.
    EXPECT_EQ(tree(users), before);

    // The link is replaced by a real folder before the copy starts. The child has therefore
    // already made that change when it exits, and the next clearing up works in the new folder.
    importCutShort();
    library.removeLeftovers();
    EXPECT_EQ(tree(users), before);

    EXPECT_EQ(library.importVoice(source).copied, 2);
    EXPECT_EQ(fs::symlink_status(packs).type(), fs::file_type::directory);
    // The user's "anna" was seen only through the link, so it is no longer listed once the app has
    // a folder of its own.
    EXPECT_THAT(library.voices(), ElementsAre("packL"));
    EXPECT_EQ(tree(users), before);

    fs::remove_all(packs);
    fs::create_symlink(users, packs);
    // The link gives way to an empty folder before the pack is looked for, so there is no "anna"
    // left to delete and the user's own stays whole.
    library.remove("anna");
    EXPECT_EQ(fs::symlink_status(packs).type(), fs::file_type::directory);
    EXPECT_THAT(library.voices(), IsEmpty());
    EXPECT_EQ(tree(users), before);
}

TEST_F(VoiceLibraryTest, AnImportTellsHowFarItsCopyGotAndStopsWhenTold) {
    const fs::path source = root / "anna";
    fs::create_directories(source);
    // These sizes make the steps tell apart files and pieces: 1536 KiB here and 512 KiB below,
    // 2048 KiB in all.
    std::ofstream(source / "hold.wav") << std::string(1536 * 1024, 'h');
    std::ofstream(source / "breathe in.wav") << std::string(512 * 1024, 'b');
    touch(packs / "anna" / "hold.mp3");
    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
    library.importVoice(source, "bert", [&](std::uint64_t copied, std::uint64_t total) {
        steps.emplace_back(copied, total);
    });
    constexpr std::uint64_t total = 2048 * 1024;
    // After the report of 0 comes "breathe-in" with 512 KiB in one piece, then "hold" in two: 1024
    // KiB brings the count to 1536 and the last 512 to the total.
    EXPECT_THAT(steps, ElementsAre(std::pair{0, total}, std::pair{512 * 1024, total},
                                   std::pair{1536 * 1024, total}, std::pair{total, total}));

    // The type is related to no standard exception, so the import cannot turn it into an error of
    // its own; it has to clean up and pass it on unchanged.
    struct Stop {};
    EXPECT_THROW(library.importVoice(source, std::nullopt,
                                     [](std::uint64_t copied, std::uint64_t) {
                                         if (copied > 0) throw Stop();
                                     }),
                 Stop);
    // Without a name the import goes to the existing "anna", which is updated in place. The copy
    // already staged there has to be withdrawn and the old recording kept.
    EXPECT_THAT(namesIn(packs / "anna"), ElementsAre("hold.mp3"));
    EXPECT_THAT(namesIn(packs), UnorderedElementsAre("anna", "bert"));
}

TEST_F(VoiceLibraryTest, ImportingFromAMissingFolderThrows) {
    // The error comes from listing the source folder and is rethrown with a sentence for the user,
    // still as a kind of filesystem_error.
    EXPECT_THROW(library.importVoice(root / "missing"), fs::filesystem_error);
}

TEST_F(VoiceLibraryTest, RemoveDeletesOnlyTheUsersPack) {
    touch(packs / "anna" / "hold.mp3");
    touch(bundled / "bert" / "hold.mp3");
    library.remove("anna");
    // A shipped pack is not looked for at all: nothing of that name stands in the user's folder,
    // so the call does nothing and does not throw. The unknown name below ends the same way.
    library.remove("bert");
    library.remove("nobody");
    EXPECT_FALSE(fs::exists(packs / "anna"));
    EXPECT_TRUE(fs::exists(bundled / "bert" / "hold.mp3"));
    EXPECT_THAT(library.voices(), ElementsAre("bert"));
}

TEST_F(VoiceLibraryTest, NamesThatLeaveThePackFolderAreRefusedBeforeTouchingTheDisk) {
    touch(packs / "anna" / "hold.mp3");
    touch(data / "keep.txt");
    const fs::path source = root / "source";
    touch(source / "hold.mp3");
    // Joined to the pack folder, the empty name and "." would mean the folder itself, ".." its
    // parent, and "/tmp" would replace the path altogether. The NUL name needs its length given,
    // as the literal would otherwise end at "a".
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                   std::string("../data"), std::string("/tmp"), std::string("a\0b", 3),
                                   std::string(".importing"), std::string(".hidden")}) {
        EXPECT_THROW(library.remove(name), fs::filesystem_error) << name;
        EXPECT_THROW(library.importVoice(source, name), fs::filesystem_error) << name;
    }
    // A source folder whose own name is unusable is refused the same way.
    EXPECT_THROW(library.importVoice(fs::path("/")), fs::filesystem_error);
    // The path's last component is "..", which is taken as the pack's name and refused; the root
    // folder above has no name at all.
    EXPECT_THROW(library.importVoice(source / ".."), fs::filesystem_error);

    EXPECT_TRUE(fs::exists(packs / "anna" / "hold.mp3"));
    EXPECT_TRUE(fs::exists(data / "keep.txt"));
    // The raw listing includes hidden entries, so it would show a half-made pack as well as a new
    // one.
    std::vector<fs::path> entries{fs::directory_iterator(packs), fs::directory_iterator()};
    EXPECT_THAT(entries, ElementsAre(packs / "anna"));
}

}  // namespace
}  // namespace ventaro
