/*
 * Runs the settings store against a suite in memory, a JSON file and a file that refuses writes. A
 * test plants raw entries or changes settings through the store, then compares the value in use,
 * the bytes in the suite and the number of signals. A restart is played by building a second
 * store, which has to find everything in the suite. The planted entries and the expected values
 * come from a few shared helpers that must be changed together.
 */
#include "VentaroStorage/ProfileStore.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <QStringList>

#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace {

using Pins = std::vector<std::string>;
using Focus = ProfileStore::FocusMap;
// Makes a height that JSON cannot hold. It is unequal even to itself, so a test has to look for it
// with isnan and not with EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// A setting missing from this list would escape the check that creating a store writes nothing.
const char* const names[] = {"profile", "level", "pinnedCategories", "focusByCategory", "audio"};

// The prefix is spelled out here and not taken from ProfileStore::keyPrefix, so a changed prefix,
// which would orphan the entries already stored, fails the tests.
std::string keyOf(std::string_view name) {
    return "ventaro." + std::string(name);
}

// Stores the bytes without parsing them, which lets a test plant broken JSON that the store itself
// would not write.
void putEntry(Defaults& defaults, std::string_view name, std::string_view json) {
    defaults.set(keyOf(name), std::vector<std::uint8_t>(json.begin(), json.end()));
}

// Gives the bytes as text, so comparisons with it are exact: key order, spacing and number format
// count. No entry is nullopt, which differs from an entry holding "{}" or "[]".
std::optional<std::string> entry(const Defaults& defaults, std::string_view name) {
    const auto data = defaults.data(keyOf(name));
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

// How often each of the store's signals fired.
struct Notifications {
    int profile = 0, level = 0, pins = 0, focus = 0, audio = 0;

    // The slots keep this object's address and have no receiver that would disconnect them, so it
    // must not move and must still exist whenever the store signals.
    explicit Notifications(ProfileStore& store) {
        QObject::connect(&store, &ProfileStore::profileChanged, [this] { ++profile; });
        QObject::connect(&store, &ProfileStore::levelChanged, [this] { ++level; });
        QObject::connect(&store, &ProfileStore::pinnedCategoriesChanged, [this] { ++pins; });
        QObject::connect(&store, &ProfileStore::focusByCategoryChanged, [this] { ++focus; });
        QObject::connect(&store, &ProfileStore::audioChanged, [this] { ++audio; });
    }
    int total() const { return profile + level + pins + focus + audio; }
};

// The same values as the profile text in putGoodEntries; change both together. 165.5 has an exact
// binary form, so the parsed height compares equal.
UserProfile someProfile() {
    return {UserProfile::Sex::female, Date{-3.0e8}, 165.5};
}

// Differs from the defaults in two fields only, the two that the planted audio entry names.
AudioSettings someAudio() {
    AudioSettings audio;
    audio.musicVolume = 0.5;
    audio.voicePack = "Calm";
    return audio;
}

// Good entries for all five settings.
void putGoodEntries(Defaults& defaults) {
    // Here sex comes before birthDate, while the store writes birthDate first: loading must not
    // depend on the order of keys.
    putEntry(defaults, "profile", R"({"sex":"female","birthDate":-300000000.0,"heightCm":165.5})");
    putEntry(defaults, "level", R"("expert")");
    putEntry(defaults, "pinnedCategories", R"(["running","freediving"])");
    putEntry(defaults, "focusByCategory", R"({"running":"endurance","cycling":"climbs"})");
    // Leaves out the other sound fields; they must load as their defaults and not make the entry
    // unreadable.
    putEntry(defaults, "audio", R"({"musicVolume":0.5,"voicePack":"Calm"})");
}

// The five settings of a store, compared at once.
struct Settings {
    // A default-constructed Settings is what a store on an empty suite must show; goodSettings
    // takes its fallback values from here.
    UserProfile profile;
    TrainingLevel level = TrainingLevel::beginner;
    Pins pins{"freediving"};
    Focus focus;
    AudioSettings audio;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Copies the values, so the result stays valid when the store passed in is a temporary that ends
// with the expression.
Settings settingsOf(const ProfileStore& store) {
    return {store.profile(), store.level(), store.pinnedCategories(), store.focusByCategory(), store.audio()};
}

// The values of the good entries, with one setting at its default.
Settings goodSettings(std::string_view atDefault = {}) {
    // None of the five values equals its default, so a setting that fell back by mistake cannot
    // pass for a loaded one.
    Settings good{someProfile(),
                  TrainingLevel::expert,
                  {"running", "freediving"},
                  {{"running", "endurance"}, {"cycling", "climbs"}},
                  someAudio()};
    // The name is that of the entry a test has broken: "level" gives beginner and leaves the other
    // four as planted. The empty name matches no setting, so all five stay good.
    const Settings defaults;
    if (atDefault == "profile") good.profile = defaults.profile;
    if (atDefault == "level") good.level = defaults.level;
    if (atDefault == "pinnedCategories") good.pins = defaults.pins;
    if (atDefault == "focusByCategory") good.focus = defaults.focus;
    if (atDefault == "audio") good.audio = defaults.audio;
    return good;
}

TEST(ProfileStore, AFreshSuiteGivesTheDefaultsAndStaysEmpty) {
    InMemoryDefaults defaults;
    const ProfileStore store(defaults);
    EXPECT_EQ(store.profile(), UserProfile{});
    // Comparing with UserProfile{} would follow a changed default unnoticed; this names the
    // expected one.
    EXPECT_EQ(store.profile().sex, UserProfile::Sex::other);
    EXPECT_EQ(store.level(), TrainingLevel::beginner);
    EXPECT_EQ(store.pinnedCategories(), Pins{"freediving"});
    EXPECT_TRUE(store.focusByCategory().empty());
    EXPECT_EQ(store.audio(), AudioSettings{});
    // Defaults are shown but not stored, so an untouched setting still has no entry afterwards.
    for (const char* name : names) EXPECT_EQ(defaults.value(keyOf(name)), std::nullopt) << name;
}

TEST(ProfileStore, StoredEntriesLoad) {
    InMemoryDefaults defaults;
    putGoodEntries(defaults);
    EXPECT_TRUE(settingsOf(ProfileStore(defaults)) == goodSettings());

    // An empty list is a stored choice and not a missing one: a user who unpinned everything must
    // not find "freediving" pinned again after a restart.
    putEntry(defaults, "pinnedCategories", "[]");
    EXPECT_TRUE(ProfileStore(defaults).pinnedCategories().empty());
}

TEST(ProfileStore, EachBrokenEntryFallsBackToItsDefaultAlone) {
    // The list holds text that is no JSON (the bare word expert), valid JSON of the wrong type (2
    // for a level) and values that are partly good. Nothing is rescued from the last kind:
    // ["running",3] does not keep "running", and a profile whose height is a word does not keep
    // its sex.
    const std::pair<const char*, const char*> broken[] = {
        {"profile", "not json"},
        {"profile", R"({"sex":"robot"})"},
        {"profile", R"({"heightCm":180})"},
        {"profile", R"({"sex":"male","heightCm":"tall"})"},
        {"level", R"("pro")"},
        {"level", "expert"},
        {"level", "2"},
        {"pinnedCategories", R"(["running",3])"},
        {"pinnedCategories", R"("freediving")"},
        {"focusByCategory", R"({"running":7})"},
        {"focusByCategory", R"(["running","endurance"])"},
        {"audio", R"({"voiceEnabled":"yes"})"},
        {"audio", "[]"},
    };
    for (const auto& [name, json] : broken) {
        SCOPED_TRACE(std::string(name) + " = " + json);
        InMemoryDefaults defaults;
        putGoodEntries(defaults);
        // Replaces one good entry in a new suite, so the other four show whether the damage
        // spreads. With level = 2 the store must give beginner beside the planted profile, pins,
        // focus and sound.
        putEntry(defaults, name, json);
        EXPECT_TRUE(settingsOf(ProfileStore(defaults)) == goodSettings(name));
        EXPECT_TRUE(entry(defaults, name));  // a broken entry is left as it is until the next write
    }

    // An entry of another kind than a data blob is no entry.
    InMemoryDefaults defaults;
    // The same characters as the good entry, stored as a string and not as bytes, so the kind
    // alone causes the fallback.
    defaults.set("ventaro.level", std::string(R"("expert")"));
    EXPECT_EQ(ProfileStore(defaults).level(), TrainingLevel::beginner);
}

TEST(ProfileStore, EveryAssignmentWritesButOnlyARealChangeNotifies) {
    InMemoryDefaults defaults;
    ProfileStore store(defaults);
    const Notifications notified(store);

    // The defaults again: written, not notified.
    store.setProfile(UserProfile{});
    store.setLevel(TrainingLevel::beginner);
    store.setPinnedCategories({"freediving"});
    store.setFocusByCategory({});
    store.setAudio(AudioSettings{});
    EXPECT_EQ(notified.total(), 0);
    // A birth date and height that are not set are left out of the text, not written as null.
    EXPECT_EQ(entry(defaults, "profile"), R"({"sex":"other"})");
    EXPECT_EQ(entry(defaults, "level"), R"("beginner")");
    EXPECT_EQ(entry(defaults, "pinnedCategories"), R"(["freediving"])");
    EXPECT_EQ(entry(defaults, "focusByCategory"), "{}");
    // Follows the encoder, so this line shows that the defaults were written, while the full text
    // is spelled out further down.
    EXPECT_EQ(entry(defaults, "audio"), json::dump(AudioSettings{}.toJson()));

    // Real changes: one notification each, written at once.
    store.setProfile(someProfile());
    store.setLevel(TrainingLevel::expert);
    store.setPinnedCategories({"running", "freediving"});
    store.setFocusByCategory({{"running", "endurance"}});
    store.setAudio(someAudio());
    EXPECT_EQ(notified.profile, 1);
    EXPECT_EQ(notified.level, 1);
    EXPECT_EQ(notified.pins, 1);
    EXPECT_EQ(notified.focus, 1);
    EXPECT_EQ(notified.audio, 1);
    EXPECT_EQ(entry(defaults, "level"), R"("expert")");
    EXPECT_EQ(entry(defaults, "pinnedCategories"), R"(["running","freediving"])");
    EXPECT_EQ(entry(defaults, "focusByCategory"), R"({"running":"endurance"})");
    // The whole sound value is written, including the six fields still at their defaults, so a
    // later change of a default does not alter a stored choice.
    EXPECT_EQ(entry(defaults, "audio"), R"({"voiceEnabled":true,"speechVolume":1.0,"musicEnabled":true,)"
                                        R"("musicVolume":0.5,"countdownTones":true,"holdCallouts":true,)"
                                        R"("voicePack":"Calm","hapticsEnabled":true})");
    // One focus was assigned here, whereas the good entries hold two, so the expected map is
    // replaced before comparing.
    Settings expected = goodSettings();
    expected.focus = {{"running", "endurance"}};
    EXPECT_TRUE(settingsOf(ProfileStore(defaults)) == expected);

    // The new value is compared with the one in use and not with the default: expert after expert
    // stays silent.
    store.setLevel(TrainingLevel::expert);
    EXPECT_EQ(notified.level, 1);
}

TEST(ProfileStore, InPlaceEditsAndPinTogglesAlwaysNotifyAndWrite) {
    InMemoryDefaults defaults;
    ProfileStore store(defaults);
    const Notifications notified(store);

    // The second edit leaves the map as it was and still counts, unlike an equal value given to
    // setFocusByCategory.
    store.editFocusByCategory([](Focus& focus) { focus["freediving"] = "static"; });
    store.editFocusByCategory([](Focus& focus) { focus["freediving"] = "static"; });
    EXPECT_EQ(notified.focus, 2);
    EXPECT_EQ(entry(defaults, "focusByCategory"), R"({"freediving":"static"})");

    // Zero seconds is a real date and must be written as 0.0, not dropped as if no date were set.
    store.editProfile([](UserProfile& profile) { profile.birthDate = Date{0}; });
    // An edit that does nothing still writes: the suite had no audio entry before this call.
    store.editAudio([](AudioSettings&) {});
    EXPECT_EQ(notified.profile, 1);
    EXPECT_EQ(notified.audio, 1);
    EXPECT_EQ(entry(defaults, "profile"), R"({"birthDate":0.0,"sex":"other"})");
    EXPECT_EQ(entry(defaults, "audio"), json::dump(AudioSettings{}.toJson()));

    // The default pin counts as pinned although the suite holds no entry for it yet.
    EXPECT_TRUE(store.isPinned("freediving"));
    EXPECT_FALSE(store.isPinned("running"));
    // A new pin goes to the end, so the order of the list is the order of pinning.
    store.togglePin("running");
    EXPECT_EQ(store.pinnedCategories(), (Pins{"freediving", "running"}));
    store.togglePin("freediving");
    EXPECT_EQ(store.pinnedCategories(), Pins{"running"});
    EXPECT_EQ(notified.pins, 2);
    EXPECT_EQ(entry(defaults, "pinnedCategories"), R"(["running"])");

    // Only the first of two equal ids goes.
    store.setPinnedCategories({"a", "b", "a"});
    // The setter keeps duplicates, and the toggle takes out one: a, b, a becomes b, a. The id is
    // then still pinned, so another toggle would remove it again and not append it.
    store.togglePin("a");
    EXPECT_EQ(store.pinnedCategories(), (Pins{"b", "a"}));
    EXPECT_TRUE(store.isPinned("a"));
}

TEST(ProfileStore, AValueThatCannotBeEncodedRemovesItsEntryButStaysInMemory) {
    InMemoryDefaults defaults;
    ProfileStore store(defaults);
    store.setProfile(someProfile());
    store.setAudio(someAudio());
    // Without an entry to begin with, the removal checked below would prove nothing.
    ASSERT_TRUE(entry(defaults, "profile"));

    // One bad value goes in through an in-place edit and the other through a setter, so both ways
    // of changing a setting are covered.
    store.editProfile([](UserProfile& profile) { profile.heightCm = nan; });
    AudioSettings loud = someAudio();
    loud.speechVolume = std::numeric_limits<double>::infinity();
    store.setAudio(loud);
    EXPECT_EQ(defaults.value("ventaro.profile"), std::nullopt);
    EXPECT_EQ(defaults.value("ventaro.audio"), std::nullopt);
    EXPECT_TRUE(std::isnan(*store.profile().heightCm));
    // Infinity equals itself, so this value can be compared directly, unlike the height above.
    EXPECT_EQ(store.audio(), loud);

    // An entry is lost as a whole: the sex, birth date, music volume and voice pack were encodable
    // but go with the bad number.
    const ProfileStore next(defaults);
    EXPECT_EQ(next.profile(), UserProfile{});
    EXPECT_EQ(next.audio(), AudioSettings{});
}

TEST(ProfileStore, AnotherStoreOnTheSameFileReadsTheWrites) {
    test::TemporaryFolder folder;
    // The test does not create the "group" folder, so the first write has to.
    const std::filesystem::path file = folder.path() / "group" / "defaults.json";
    {
        // The inner scope ends the first suite and its store before the file is opened again, so
        // what is read below cannot come from their memory. The store is declared second and thus
        // destroyed first, as the suite must outlive it.
        JsonFileDefaults app(file);
        ProfileStore store(app);
        store.setProfile(someProfile());
        store.setLevel(TrainingLevel::expert);
        store.setPinnedCategories({"running", "freediving"});
        store.setFocusByCategory({{"running", "endurance"}, {"cycling", "climbs"}});
        store.setAudio(someAudio());
    }
    JsonFileDefaults widget(file);
    EXPECT_TRUE(settingsOf(ProfileStore(widget)) == goodSettings());
}

// A store on a settings file that turns unwritable: a folder where the file should be makes every
// write fail.
class ProfileStoreOnAnUnwritableSuite : public ::testing::Test {
protected:
    ProfileStoreOnAnUnwritableSuite() {
        // Written while the file still works, so the suite has a kept level that differs from the
        // default. A refused change must return to this one and not to beginner.
        store.setLevel(TrainingLevel::intermediate);
        notified.level = 0;  // only what the tests change counts
        // The file has to go first, as a folder cannot be created under a name that a file holds.
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        // Connected last, so the list holds refusals from the test body alone.
        QObject::connect(&store, &ProfileStore::saveFailed, [this](const QString& reason) { reasons << reason; });
    }

    // The order of these members matters: the path needs the folder, the suite the path, the store
    // the suite and the counters the store. They are built from top to bottom and destroyed in
    // reverse.
    test::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "defaults.json";
    JsonFileDefaults defaults{file};
    ProfileStore store{defaults};
    Notifications notified{store};
    QStringList reasons;
};

// A refused write throws nothing; the setting shows what the suite keeps (what a restart reads)
// again, and the store says why.
TEST_F(ProfileStoreOnAnUnwritableSuite, TheStoredValuesShowAgainAndTheStoreSaysWhy) {
    EXPECT_NO_THROW(store.setLevel(TrainingLevel::expert));
    EXPECT_NO_THROW(store.togglePin("running"));
    EXPECT_NO_THROW(store.setAudio(someAudio()));
    // Starts from the defaults, since the refused value of the line before has already been put
    // back.
    EXPECT_NO_THROW(store.editAudio([](AudioSettings& audio) { audio.musicEnabled = false; }));
    EXPECT_NO_THROW(store.editFocusByCategory([](Focus& focus) { focus["running"] = "endurance"; }));
    EXPECT_EQ(store.level(), TrainingLevel::intermediate);
    EXPECT_EQ(store.pinnedCategories(), (Pins{"freediving"}));
    EXPECT_EQ(store.audio(), AudioSettings{});
    EXPECT_EQ(store.focusByCategory(), Focus{});
    // Each notifies, so that a control that showed the refused value shows the stored one again.
    EXPECT_EQ(notified.level, 1);
    EXPECT_EQ(notified.pins, 1);
    // One refused set and one refused edit. A refusal gives one signal in all, not one for the new
    // value and another for the return.
    EXPECT_EQ(notified.audio, 2);
    EXPECT_EQ(notified.focus, 1);
    ASSERT_EQ(reasons.size(), 5);
    for (const QString& reason : reasons) EXPECT_TRUE(reason.startsWith("Could not save the settings file: ")) << reason.toStdString();
    // The suite's own copy is also unchanged: a refused value must not linger there, where a later
    // successful write would store it.
    EXPECT_EQ(defaults.data("ventaro.level"), (std::vector<std::uint8_t>{'"', 'i', 'n', 't', 'e', 'r', 'm',
                                                                         'e', 'd', 'i', 'a', 't', 'e', '"'}));
    // The profile's non-finite height is not encodable: its entry goes (it had none), no failure.
    EXPECT_NO_THROW(store.editProfile([](UserProfile& profile) { profile.heightCm = nan; }));
    EXPECT_EQ(reasons.size(), 5);
}

// A sound toggle of a running session acts at once: its change holds until a restart, which reads
// what the suite keeps.
TEST_F(ProfileStoreOnAnUnwritableSuite, ASoundChangeForThisRunHolds) {
    store.editAudioForThisRun([](AudioSettings& audio) { audio.musicEnabled = false; });
    EXPECT_FALSE(store.audio().musicEnabled);
    EXPECT_EQ(notified.audio, 1);
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_TRUE(reasons.front().startsWith("Could not save the settings file: ")) << reasons.front().toStdString();

    // Clears the folder out of the way, so the next suite finds no file and its store starts from
    // the defaults, with music on.
    std::filesystem::remove(file);
    JsonFileDefaults restarted(file);
    EXPECT_TRUE(ProfileStore(restarted).audio().musicEnabled);
    // Once the suite takes writes again, the next change keeps it.
    store.editAudioForThisRun([](AudioSettings& audio) { audio.voiceEnabled = false; });
    // Still one reason, so this write went through although the suite object is the one that
    // refused before.
    EXPECT_EQ(reasons.size(), 1);
    JsonFileDefaults later(file);
    // The last edit touched the voice only, but the five settings are stored as one entry each, so
    // the earlier mute is written along with it.
    EXPECT_FALSE(ProfileStore(later).audio().musicEnabled);
    EXPECT_FALSE(ProfileStore(later).audio().voiceEnabled);
}

// After a sound change made for this run, a refused sound edit puts back the kept value of what it
// changed, and only that: the choice made for this run stays in use, and the store tells it apart
// from what it keeps, with the reason. A later write keeps everything in use.
TEST_F(ProfileStoreOnAnUnwritableSuite, ARefusedSoundEditShowsTheKeptValueOfWhatItChanged) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool musicShown;  // the music was muted for this run before
    };
    // A refused change returns the fields in which it differs from the sound in use, not the whole
    // value. Turning the music on touches the mute, so the kept "on" shows; turning the tones off
    // leaves the mute alone.
    const Case cases[] = {
        {"music on again", [this] { store.editAudio([](AudioSettings& audio) { audio.musicEnabled = true; }); }, true},
        {"tones off", [this] { store.editAudio([](AudioSettings& audio) { audio.countdownTones = false; }); }, false},
        {"a whole value",
         [this] {
             // Copied when the case runs, after the mute, so the copy carries music off. That
             // field equals the one in use and does not count as changed; the tones and the speech
             // volume do.
             AudioSettings changed = store.audio();
             changed.countdownTones = false;
             changed.speechVolume = 0.2;
             store.setAudio(changed);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, and the first leaves the music on, so the mute is made anew
        // before each change.
        store.editAudioForThisRun([](AudioSettings& audio) { audio.musicEnabled = false; });
        EXPECT_TRUE(store.keptAudio().musicEnabled);
        EXPECT_TRUE(store.audioNotKeptReason().startsWith("Could not save the settings file: "))
            << store.audioNotKeptReason().toStdString();
        c.change();
        EXPECT_EQ(store.audio().musicEnabled, c.musicShown);
        EXPECT_TRUE(store.audio().countdownTones);
        EXPECT_DOUBLE_EQ(store.audio().speechVolume, AudioSettings{}.speechVolume);
        // What the suite keeps does not move while it refuses writes, whatever is in use.
        EXPECT_EQ(store.keptAudio(), AudioSettings{});
    }

    std::filesystem::remove(file);
    // The last case left the music muted for this run. Changing only the haptics now stores that
    // mute too, and a successful write clears the reason.
    store.editAudio([](AudioSettings& audio) { audio.hapticsEnabled = false; });
    EXPECT_EQ(store.keptAudio(), store.audio());
    EXPECT_FALSE(store.keptAudio().musicEnabled);
    EXPECT_TRUE(store.audioNotKeptReason().isEmpty());
    JsonFileDefaults restarted(file);
    EXPECT_EQ(ProfileStore(restarted).audio(), store.audio());
}

TEST(ProfileStore, ASettingChangedOnAFullDiskIsTheStoredOneAgainAfterARestart) {
    test::TemporaryFolder folder;
    const fixtures::FullDisk disk(folder.path() / "disk");
    // Where the test may not mount a small disk it is skipped, not failed.
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    const std::filesystem::path file = disk.folder() / "defaults.json";
    {
        JsonFileDefaults defaults(file);
        ProfileStore store(defaults);
        // Must come before the disk is filled, so that a good file exists for the refused write to
        // leave intact.
        store.setLevel(TrainingLevel::intermediate);
        disk.fill();
        QString reason;
        QObject::connect(&store, &ProfileStore::saveFailed, [&](const QString& failure) { reason = failure; });
        store.setLevel(TrainingLevel::expert);
        // Checks the full text, so the system's own cause must follow the fixed prefix.
        EXPECT_EQ(reason, "Could not save the settings file: No space left on device");
        EXPECT_EQ(store.level(), TrainingLevel::intermediate);
    }
    // Reads the real file: the failed write must have neither emptied nor cut short the earlier
    // content.
    JsonFileDefaults restarted(file);
    EXPECT_EQ(ProfileStore(restarted).level(), TrainingLevel::intermediate);
}

}  // namespace
}  // namespace ventaro
