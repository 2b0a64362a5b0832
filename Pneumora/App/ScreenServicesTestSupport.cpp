/*
 * Wires the fixture's fakes into one set of services and makes chosen store writes fail. The
 * failure comes from a trigger that a second SQLite connection puts into the store's file, so the
 * code under test meets a real database error.
 */
#include "Pneumora/App/ScreenServicesTestSupport.h"

#include <sqlite3.h>

#include "Pneumora/App/Haptics.h"

namespace ventaro::fixtures {
namespace {

// The exec check is an EXPECT so that the connection is closed after a failure too, and the error
// text is read before closing.
void execute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

ScreenServicesFixture::ScreenServicesFixture()
    : container(test::openStore(file)),
      history(container.mainContext(), clock),
      services({.device = *trainer,
                .oximeter = *oximeter,
                .profile = profile,
                .history = history,
                .router = router,
                .clock = clock,
                .liveActivities = liveActivities,
                .idleTimer = idleTimer,
                .haptics = haptics,
                .cues = CueDriverContext{clock, audioServices,
                                         VoiceLibrary(std::filesystem::temp_directory_path() / "pneumora-tests-no-voices",
                                                      std::nullopt),
                                         lifecycle},
                .sharing = sharing,
                .standardDefaults = defaults,
                .autoConnect = autoConnect,
                .discovery = discovery}) {
    Haptics::setEnabled(true);
}

ScreenServicesFixture::~ScreenServicesFixture() { Haptics::setEnabled(true); }

// ABORT undoes the statement and fails it with the message. The trigger's name is fixed, so call
// allow before refusing a second table or operation; a second refuse without it fails the test.
void ScreenServicesFixture::refuse(const std::string& table, const std::string& operation) {
    execute(file, "CREATE TRIGGER refuse BEFORE " + operation + " ON \"" + table +
                      "\" BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
}

void ScreenServicesFixture::allow() { execute(file, "DROP TRIGGER refuse"); }

void ScreenServicesFixture::releaseActivities() {
    while (activityService.releaseNext()) {
    }
}

}  // namespace ventaro::fixtures
