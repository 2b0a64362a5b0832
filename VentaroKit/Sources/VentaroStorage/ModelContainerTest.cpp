/*
 * Opens history stores on real files in a temporary folder and checks what can be read, saved or
 * refused. Tests write through one container, then look at the result through a second container,
 * a raw connection, another process or the bytes on disk. Writers are often closed in an inner
 * block so that the next open finds a finished file. Failed opens are turned into the app's
 * message and compared as text. Two helper objects change process-wide state, the data folder
 * variable and SQLite's default file layer, and undo it when they go out of scope.
 */
#include "VentaroStorage/ModelContainer.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/LungTestRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroStorage/VentaroStorage.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Builds an unsaved record. The date alone varies, because the tests count records and never
// compare the other two values.
std::shared_ptr<ApneaRecord> apnea(double date) {
    return std::make_shared<ApneaRecord>(Date{date}, 90, 120);
}

// The insert leaves the record pending, and the save commits it. On a read-only container it is
// the save that throws, so the record stays pending in that context.
void saveApnea(ModelContext& context, double date) {
    context.insert(apnea(date));
    context.save();
}

// Counts saved rows, since a fetch reads the store: a record that is inserted but not yet saved is
// not in the number.
std::size_t apneaCount(ModelContainer& container) {
    return container.mainContext().fetch<ApneaRecord>().size();
}

// The message that opening this configuration fails with.
std::string openFailure(const std::function<void()>& open) {
    // Any exception other than DatabaseError passes through and fails the calling test, so a wrong
    // error type cannot pass for a refusal.
    try {
        open();
    } catch (const DatabaseError& error) {
        return VentaroStorage::openFailureMessage(error);
    }
    // A plain word that no failure message starts with, so a test can also compare against it when
    // the open should succeed.
    return "opened";
}

// Points the per-user data folder at a test folder for the life of the object.
class DataHome {
public:
    explicit DataHome(const std::filesystem::path& folder) {
        // The value is copied before setenv runs, because setenv may overwrite or move the text
        // that getenv points to.
        if (const char* value = std::getenv("XDG_DATA_HOME")) saved_ = value;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHome() {
        // A variable that was set to an empty text is put back as empty, while one that was not
        // set at all is removed again.
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    // Holds no value when the variable was unset before.
    std::optional<std::string> saved_;
};

// While it lives, SQLite opens this one file read-only, as it does by itself when the process may
// not write the file (which file modes cannot arrange for a test running as root).
class WriteProtectedFile {
public:
    explicit WriteProtectedFile(const std::filesystem::path& file) {
        // Stored in canonical form, and compared in that form in open, so that a different
        // spelling of the same path or a linked folder still matches.
        protectedFile() = std::filesystem::weakly_canonical(file);
        // Must come before the registration below. Afterwards the default lookup would return this
        // wrapper, and open would call itself without end.
        base() = sqlite3_vfs_find(nullptr);
        // Copying the whole structure keeps the platform's own functions for everything except
        // opening.
        vfs_ = *base();
        vfs_.zName = "write-protected-file";
        vfs_.xOpen = &WriteProtectedFile::open;
        // The 1 makes it the default, so connections that name no file layer of their own go
        // through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // SQLite keeps the address of vfs_, so it has to be unregistered before the member goes away.
    // Connections opened through it must be closed earlier, which holds when they are declared
    // after this object.
    ~WriteProtectedFile() { sqlite3_vfs_unregister(&vfs_); }
    // A copy would have another address than the registered one, and its destructor would
    // unregister a structure SQLite never got.
    WriteProtectedFile(const WriteProtectedFile&) = delete;
    WriteProtectedFile& operator=(const WriteProtectedFile&) = delete;

private:
    // Static because SQLite calls open as a plain function without this object. The path and the
    // base are therefore shared, and two of these objects must not live at once.
    static std::filesystem::path& protectedFile() {
        static std::filesystem::path file;
        return file;
    }
    static sqlite3_vfs*& base() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    // Changes the flags for the main database file alone; temporary files, which may come without
    // a name, and logs pass through as they are. For example read-write, create and main database
    // (0x2 + 0x4 + 0x100 = 0x106) becomes read-only and main database (0x101).
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        if (name != nullptr && (flags & SQLITE_OPEN_MAIN_DB) != 0 &&
            std::filesystem::weakly_canonical(name) == protectedFile())
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        // The platform's open reports the mode it really used through outFlags, and that is how
        // SQLite learns that the database is read-only.
        return base()->xOpen(base(), name, file, flags, outFlags);
    }

    sqlite3_vfs vfs_{};
};

// Each test gets a new fixture and so a folder of its own. file() is just a path in it: nothing
// exists there until a test creates it.
class ModelContainerTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "history.store"; }
    test::TemporaryFolder folder;
};

TEST(VentaroStorage, TheSchemaListsTheFiveRecordTypesInOrder) {
    std::vector<std::string_view> names;
    for (const auto& entity : VentaroStorage::models()) names.push_back(entity.name);
    // Checks number and order together: a type added, dropped or moved fails here.
    EXPECT_THAT(names, ElementsAre("LungTestRecord", "TrainingRecord", "ApneaRecord", "CustomExerciseRecord",
                                   "TIRERecord"));
    EXPECT_EQ(VentaroStorage::schema().version, "1.0.0");
    EXPECT_EQ(VentaroStorage::models()[0].properties.front(),
              (PropertyDescription{"date", PropertyType::date}));
}

TEST_F(ModelContainerTest, TheFactoryKeepsTheStoreInTheAppGroupFolder) {
    DataHome home(folder.path());
    {
        // The writer comes first and is closed at the end of the block, because the read-only
        // container below cannot create a missing store.
        ModelContainer app = VentaroStorage::container(false, "group.app.pneumora", false);
        saveApnea(app.mainContext(), 1);
        EXPECT_EQ(app.configuration().groupContainer, "group.app.pneumora");
        EXPECT_TRUE(app.configuration().allowsSave);
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "group.app.pneumora" / "default.store"));

    // Finding the one record shows that the read-only container resolves the group to the same
    // file as the app did.
    ModelContainer widget = VentaroStorage::container(false, "group.app.pneumora", true);
    EXPECT_FALSE(widget.configuration().allowsSave);
    EXPECT_EQ(apneaCount(widget), 1u);

    // Without a group the app keeps its own store.
    ModelContainer ownStore = VentaroStorage::container(false, std::nullopt, false);
    EXPECT_EQ(apneaCount(ownStore), 0u);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Pneumora" / "default.store"));
}

TEST_F(ModelContainerTest, AnAppGroupMustNameOneFolder) {
    DataHome home(folder.path() / "data");
    // The explicit length 7 keeps the null byte and the x after it. Without it the text would end
    // at the null byte and become "group", an ordinary folder name.
    const std::string groups[] = {"", ".", "..", "../elsewhere", "group/app", std::string("group\0x", 7)};
    for (const std::string& group : groups) {
        EXPECT_THROW(VentaroStorage::container(false, group, false), DatabaseError) << group;
    }
    // The refusal has to come before any folder is made. From the data folder, "../elsewhere"
    // would lead to the second path checked here.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere"));
}

TEST_F(ModelContainerTest, InMemoryStoresStartEmptyAndLeaveNothingOnDisk) {
    DataHome home(folder.path());
    {
        ModelContainer first = VentaroStorage::container(true, "group.app.pneumora", false);
        saveApnea(first.mainContext(), 1);
        EXPECT_EQ(apneaCount(first), 1u);
        // Every context of one container works on the same store.
        ModelContext second(first);
        EXPECT_EQ(second.fetch<ApneaRecord>().size(), 1u);
    }
    // The same arguments give a second, separate store, so the record saved through the first one
    // is not found.
    ModelContainer again = VentaroStorage::container(true, "group.app.pneumora", false);
    EXPECT_EQ(apneaCount(again), 0u);
    // Not even the group folder may appear, although a group was named.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ModelContainerTest, TwoContainersOnOneFileSeeEachOthersSaves) {
    ModelContainer app = test::openStore(file());
    // Has its own connection and its own tracker, so what it fetches can have come from the app's
    // save through the file alone.
    ModelContainer intent = test::openStore(file());
    saveApnea(app.mainContext(), 1);
    EXPECT_EQ(apneaCount(intent), 1u);
    saveApnea(intent.mainContext(), 2);
    // A new context holds no records yet, so both rows are read from the store: one saved by each
    // container.
    EXPECT_EQ(ModelContext(app).fetch<ApneaRecord>().size(), 2u);
}

TEST_F(ModelContainerTest, AReadOnlyStoreReadsWhileTheWriterWorksAndRefusesToSave) {
    ModelContainer app = test::openStore(file());
    saveApnea(app.mainContext(), 1);
    ModelContainer widget = test::openStore(file(), true);
    EXPECT_EQ(apneaCount(widget), 1u);

    // A write under way elsewhere does not hold the reader up, and stays unseen until committed.
    SqliteConnection writer(file(), SqliteConnection::Mode::readWrite);
    // Takes the write lock at once instead of at the first write, so the count below runs while a
    // writer really holds it.
    writer.execute("BEGIN IMMEDIATE");
    writer.execute(R"(INSERT INTO "ApneaRecord" ("date", "duration", "breatheUp") VALUES (2, 60, 0))");
    EXPECT_EQ(apneaCount(widget), 1u);
    writer.execute("COMMIT");
    EXPECT_EQ(apneaCount(widget), 2u);

    ModelContext& context = widget.mainContext();
    context.insert(apnea(3));
    // The context refuses because its configuration does not allow saving, before it starts a
    // transaction.
    EXPECT_THROW(context.save(), DatabaseError);
    EXPECT_TRUE(context.hasChanges());
    // Goes round the context to show that the read-only connection itself also refuses a write.
    SqliteConnection reader(file(), SqliteConnection::Mode::readOnly);
    EXPECT_THROW(reader.execute(R"(DELETE FROM "ApneaRecord")"), DatabaseError);

    saveApnea(app.mainContext(), 4);
    // The saved dates are 1, 2 and 4. The record of date 3 is still pending in the widget's
    // context and is not counted.
    EXPECT_EQ(apneaCount(widget), 3u);
}

TEST_F(ModelContainerTest, AnotherProcessReadsTheStoreWhileTheAppHasItOpen) {
    ModelContainer app = test::openStore(file());
    saveApnea(app.mainContext(), 1);
    saveApnea(app.mainContext(), 2);

    // The child opens a container of its own and leaves the inherited one alone, since a SQLite
    // connection must not be used across a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The exit code tells the parent what went wrong: 1 for a wrong count, 2 for a save that
        // went through, 3 for any other exception, 0 when all was as expected.
        int result = 0;
        try {
            ModelContainer widget = test::openStore(file(), true);
            if (apneaCount(widget) != 2) result = 1;
            widget.mainContext().insert(apnea(3));
            try {
                widget.mainContext().save();
                result = 2;
            } catch (const DatabaseError&) {
            }
        } catch (...) {
            result = 3;
        }
        // Leaves without running the destructors of the copied objects or the rest of the test
        // program, which belong to the parent.
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this is checked before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Two records plus this one make three: the child left neither a lock nor its refused record
    // behind.
    saveApnea(app.mainContext(), 3);
    EXPECT_EQ(apneaCount(app), 3u);
}

TEST_F(ModelContainerTest, AWritableStoreUsesWriteAheadLogging) {
    { ModelContainer app = test::openStore(file()); }
    // Write-ahead logging is recorded in the file itself, so a later connection that never asked
    // for it still reports it.
    SqliteConnection connection(file(), SqliteConnection::Mode::readOnly);
    SqliteStatement mode = connection.prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.columnText(0), "wal");
}

TEST_F(ModelContainerTest, StoresThatCannotBeOpenedFailWithTheAppsMessage) {
    // An ordinary file that one case below uses as a parent folder, so creating the folders fails.
    std::ofstream(folder.path() / "notes.txt") << "not a folder";
    // Filled with text, because an empty file would be accepted as a store not yet set up.
    std::ofstream(folder.path() / "garbage.store") << std::string(4096, 'x');
    const struct {
        const char* name;
        std::filesystem::path file;
        bool readOnly;
        const char* reason;
    } cases[] = {
        {"missing file, read-only", folder.path() / "missing.store", true, "unable to open database file"},
        {"a folder as the file", folder.path(), false, "unable to open database file"},
        {"a file as the folder", folder.path() / "notes.txt" / "history.store", false, "Not a directory"},
        {"not a database", folder.path() / "garbage.store", false, "The file is not a history database."},
        {"not a database, read-only", folder.path() / "garbage.store", true, "The file is not a history database."},
    };
    for (const auto& c : cases) {
        const std::string message = openFailure([&] { test::openStore(c.file, c.readOnly); });
        EXPECT_THAT(message, StartsWith("Could not open the history database: ")) << c.name;
        EXPECT_THAT(message, HasSubstr(c.reason)) << c.name;
    }
    // A read-only open that fails must not leave a new file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing.store"));
}

// Another program may put a FIFO or a link to a device where the store or its log belongs: the
// open fails at once instead of waiting on it for ever or reading the device.
TEST_F(ModelContainerTest, AStoreOrLogThatIsNoFileIsRefusedAtOnce) {
    // The empty suffix puts the obstacle in place of the store itself, the other one in place of
    // its log.
    for (const char* suffix : {"", "-wal"}) {
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(std::string(suffix) + (readOnly ? " read-only" : ""));
            std::filesystem::remove(file());
            // A read-only open needs an existing store to get as far as the log. The container is
            // closed again at once, as it lives for this statement alone.
            if (readOnly) ModelContainer created = test::openStore(file());
            const std::filesystem::path hostile = file().string() + suffix;
            for (const bool fifo : {true, false}) {
                // Removes the store or what the previous round left. A link is removed itself, not
                // the device it points to.
                std::filesystem::remove(hostile);
                if (fifo)
                    ASSERT_EQ(::mkfifo(hostile.c_str(), 0600), 0);
                else
                    std::filesystem::create_symlink("/dev/zero", hostile);
                const std::string message = openFailure([&] { test::openStore(file(), readOnly); });
                EXPECT_THAT(message, StartsWith("Could not open the history database: "));
                EXPECT_THAT(message, HasSubstr(hostile.string() + " is not a regular file"));
            }
            std::filesystem::remove(hostile);
        }
    }
}

TEST_F(ModelContainerTest, AStoreThatCannotBeWrittenFailsToOpenUnlessReadOnly) {
    {
        ModelContainer app = test::openStore(file());
        saveApnea(app.mainContext(), 1000);
    }
    // Starts after the store has been made and closed, so just the opens below meet the protected
    // file.
    WriteProtectedFile protection(file());
    const std::string message = openFailure([&] { test::openStore(file()); });
    EXPECT_THAT(message, StartsWith("Could not open the history database: "));
    EXPECT_THAT(message, HasSubstr("cannot be written"));
    EXPECT_THAT(message, HasSubstr(file().string()));
    // Readers are not writers: the widget still reads it.
    ModelContainer reader = test::openStore(file(), true);
    EXPECT_EQ(apneaCount(reader), 1u);
}

TEST_F(ModelContainerTest, OnlyAStoreOfThisSchemaOpens) {
    // Makes a new store, changes it through a raw connection and returns the outcome of opening it
    // again. Each connection is closed before the next step.
    const auto opened = [&](const std::string& setUp) {
        std::filesystem::remove(file());
        { ModelContainer created = test::openStore(file()); }
        {
            SqliteConnection admin(file(), SqliteConnection::Mode::readWrite);
            admin.execute(setUp);
        }
        return openFailure([&] { test::openStore(file()); });
    };
    // The control case: a statement that changes nothing shows that the steps of the helper do not
    // cause the failures below.
    EXPECT_EQ(opened("SELECT 1"), "opened");
    EXPECT_EQ(
        opened(R"(UPDATE "StoreMetadata" SET "value" = '2.0.0')"),
        "Could not open the history database: The history database has schema version 2.0.0; this app reads "
        "version 1.0.0.");
    // Without its metadata table the file no longer counts as a history database, even though the
    // record tables are still there.
    EXPECT_EQ(opened(R"(DROP TABLE "StoreMetadata")"),
              "Could not open the history database: The file is not a history database.");
    EXPECT_EQ(
        opened(R"(ALTER TABLE "ApneaRecord" ADD COLUMN "extra" TEXT)"),
        "Could not open the history database: The history database's table of ApneaRecord does not have the "
        "expected columns.");
    // A missing table is reported like one with wrong columns; it is not quietly created again.
    EXPECT_EQ(
        opened(R"(DROP TABLE "LungTestRecord")"),
        "Could not open the history database: The history database's table of LungTestRecord does not have "
        "the expected columns.");
}

// Returns the whole file for an exact comparison. An empty file gives an empty string: the copy
// then marks the stream as failed, but str() still works.
std::string storeBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Another program's database, and a history database of another schema version: each is refused
// and left exactly as it was, journal mode included, with no log files beside it.
TEST_F(ModelContainerTest, AnotherDatabaseFileIsNotTakenOver) {
    const struct {
        const char* name;
        const char* setUp;
        const char* message;
    } cases[] = {
        {"another program's", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me')",
         "Could not open the history database: The file is not a history database."},
        {"a newer history", R"(CREATE TABLE "StoreMetadata" ("key" TEXT PRIMARY KEY, "value" TEXT NOT NULL) STRICT;
                               INSERT INTO "StoreMetadata" VALUES ('schemaVersion', '2.0.0'))",
         "Could not open the history database: The history database has schema version 2.0.0; this app reads "
         "version 1.0.0."},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file());
        {
            SqliteConnection other(file(), SqliteConnection::Mode::readWrite);
            other.execute(c.setUp);
        }
        // Read after the other connection has closed, so its changes are complete in the file.
        const std::string before = storeBytes(file());
        EXPECT_EQ(openFailure([&] { test::openStore(file()); }), c.message) << c.name;
        EXPECT_EQ(storeBytes(file()), before) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal")) << c.name;
        SqliteConnection reader(file(), SqliteConnection::Mode::readOnly);
        SqliteStatement mode = reader.prepare("PRAGMA journal_mode");
        ASSERT_TRUE(mode.step());
        // SQLite's usual mode for a new file. It would read "wal" if the container had switched
        // the mode before it refused the file.
        EXPECT_EQ(mode.columnText(0), "delete") << c.name;
    }
}

// Looks for the three files SQLite may keep next to a database: the write-ahead log, its
// shared-memory index and the rollback journal.
bool hasFileBeside(const std::filesystem::path& file) {
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (std::filesystem::exists(file.string() + suffix)) return true;
    return false;
}

// A link where the store belongs, and another program's database that has no tables yet (marked
// as its own or in write-ahead logging): the app, the widget and the intents refuse each one,
// write nothing into it and leave no log files beside it.
TEST_F(ModelContainerTest, ALinkOrAnotherProgramsEmptyDatabaseIsLeftAsItWas) {
    const std::filesystem::path elsewhere = folder.path() / "elsewhere.db";
    const struct {
        const char* name;
        const char* setUp;  // SQL run on the file elsewhere; none: an empty file
        bool linked;
        const char* reason;
    } cases[] = {
        {"a link to an empty file", nullptr, true, "is not a regular file"},
        {"a link to another program's database", "CREATE TABLE notes (text TEXT)", true, "is not a regular file"},
        {"another program's database without tables", "PRAGMA application_id = 1234; PRAGMA user_version = 7", false,
         "The file is not a history database."},
        {"another program's logged database without tables",
         "PRAGMA journal_mode = WAL; PRAGMA application_id = 1234; PRAGMA user_version = 7", false,
         "The file is not a history database."},
        {"another program's logged database, unmarked", "PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT)",
         false, "The file is not a history database."},
    };
    for (const auto& c : cases) {
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (readOnly ? ", read-only" : ""));
            // When the last round made a link here, this removes the link and the next line its
            // target, so every round starts from nothing.
            std::filesystem::remove(file());
            std::filesystem::remove(elsewhere);
            // The file that really holds the content, whether it is reached directly or through
            // the link.
            const std::filesystem::path target = c.linked ? elsewhere : file();
            if (c.setUp != nullptr)
                test::execute(target, c.setUp);
            else
                std::ofstream{target};
            if (c.linked) std::filesystem::create_symlink(elsewhere, file());
            const std::string before = storeBytes(target);

            const std::string message = openFailure([&] { test::openStore(file(), readOnly); });
            EXPECT_THAT(message, StartsWith("Could not open the history database: "));
            EXPECT_THAT(message, HasSubstr(c.reason));
            EXPECT_EQ(storeBytes(target), before);
            // Both places are checked, as log files could appear beside the target or beside the
            // link.
            EXPECT_FALSE(hasFileBeside(target));
            EXPECT_FALSE(hasFileBeside(file()));
        }
    }
}

// An empty file is no one's yet: the app makes its store in it.
TEST_F(ModelContainerTest, AnEmptyFileBecomesTheStore) {
    // The temporary stream creates the file and closes it at once, leaving zero bytes.
    std::ofstream{file()};
    {
        ModelContainer app = test::openStore(file());
        saveApnea(app.mainContext(), 1);
    }
    ModelContainer widget = test::openStore(file(), true);
    EXPECT_EQ(apneaCount(widget), 1u);
}

// Nor does an empty file hold any history: a reader finds none and leaves the file as it is.
TEST_F(ModelContainerTest, AnEmptyFileReadsAsAnEmptyHistory) {
    std::ofstream{file()};
    ModelContainer widget = test::openStore(file(), true);
    EXPECT_EQ(apneaCount(widget), 0u);
    // The reader works on a store in memory, which could take the row, but its configuration still
    // forbids saving.
    EXPECT_THROW(saveApnea(widget.mainContext(), 1), DatabaseError);
    EXPECT_EQ(std::filesystem::file_size(file()), 0u);
    EXPECT_FALSE(hasFileBeside(file()));
}

// A home, a data folder or the app-group folder may be reached through a link (a linked /home, a
// folder on another disk): the app and the widget open the store there. A link in place of the
// store file is refused there too, and its target left as it was.
TEST_F(ModelContainerTest, AStoreInAFolderReachedThroughALinkOpens) {
    namespace fs = std::filesystem;
    const fs::path real = folder.path() / "real";
    // In the first case home is a link to real, so a store under home/.local/share ends up in
    // real/.local/share/group.app.pneumora/default.store.
    const struct {
        const char* name;
        fs::path link;   // made a link to real
        fs::path data;   // the data folder as the app is given it
        fs::path store;  // where the store file is under real
    } cases[] = {
        {"home", folder.path() / "home", folder.path() / "home" / ".local" / "share",
         ".local/share/group.app.pneumora/default.store"},
        {"data folder", folder.path() / "user" / "data", folder.path() / "user" / "data",
         "group.app.pneumora/default.store"},
        {"app-group folder", folder.path() / "plain" / "group.app.pneumora", folder.path() / "plain", "default.store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(real);
        fs::create_directories(c.link.parent_path());
        fs::create_symlink(real, c.link);
        // Made anew for each case, and the variable is restored at the end of the round.
        DataHome home(c.data);
        const fs::path store = c.data / "group.app.pneumora" / "default.store";
        {
            ModelContainer app = VentaroStorage::container(false, "group.app.pneumora", false);
            saveApnea(app.mainContext(), 1);
        }
        ModelContainer widget = VentaroStorage::container(false, "group.app.pneumora", true);
        EXPECT_EQ(apneaCount(widget), 1u);
        // Looks at the entry itself without following a link, which proves that the store is an
        // ordinary file in the real folder.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real / c.store)));

        const fs::path elsewhere = folder.path() / "elsewhere.store";
        // Moves the store out of the folder and puts a link in its place, so the path is unchanged
        // but its last part is now a link.
        fs::rename(store, elsewhere);
        fs::create_symlink(elsewhere, store);
        const std::string before = storeBytes(elsewhere);
        for (const bool readOnly : {false, true}) {
            const std::string message =
                openFailure([&] { VentaroStorage::container(false, "group.app.pneumora", readOnly); });
            EXPECT_THAT(message, HasSubstr("default.store is not a regular file")) << readOnly;
        }
        EXPECT_EQ(storeBytes(elsewhere), before);
        EXPECT_FALSE(hasFileBeside(elsewhere));
        // Also removes the link put in place of the store, but not its target. The folder link and
        // the moved store lie outside real and are removed separately for the next case.
        fs::remove_all(real);
        fs::remove(c.link);
        fs::remove(elsewhere);
    }
}

}  // namespace
}  // namespace ventaro
