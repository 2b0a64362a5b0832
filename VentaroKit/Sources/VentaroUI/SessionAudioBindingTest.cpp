/*
 * Drives the binding with a recording driver and checks the order of its calls in a shared
 * journal. The journal pointer is the binding's context, so every driver it makes writes to the
 * same list, and stopping one can be seen to come before making the next. Settings are changed
 * through a real ProfileStore on in-memory defaults, which lets the store's own notification reach
 * the binding. Cue events are fired by calling a driver's callback by hand.
 */
#include "VentaroUI/SessionAudioBinding.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The binding compares controllers by address and passes them on by reference, so a name for the
// journal is enough.
struct Controller {
    std::string name;
};

// Writes what happens to every driver into one journal, so the order across drivers shows.
struct Journal {
    std::vector<std::string> entries;
};

// Offers what the template calls: a constructor taking controller, context, settings and callback
// in that order, and start, stop and setSettings. Deriving from QObject matters, because the
// binding's deleter then picks deleteLater() over an immediate delete.
class ScriptedDriver : public QObject {
public:
    ScriptedDriver(Controller& driven, Journal* log, AudioSettings initial, SessionCueCallback callback)
        : controller(driven), journal(log), settings(initial), onEvent(std::move(callback)) {
        // The volume in the entry shows which settings the driver was born with, as opposed to
        // those it was told later.
        journal->entries.push_back("make " + controller.name + volume());
    }
    void start() { journal->entries.push_back("start " + controller.name); }
    void stop() { journal->entries.push_back("stop " + controller.name); }
    void setSettings(AudioSettings changed) {
        settings = changed;
        journal->entries.push_back("settings " + controller.name + volume());
    }
    // The cast cuts off and does not round: 0.29 × 100 is just under 29 in a double and would read
    // 28. The volumes used in these tests come out whole.
    std::string volume() const { return " " + std::to_string(static_cast<int>(settings.musicVolume * 100)); }

    Controller& controller;
    Journal* journal;
    AudioSettings settings;
    SessionCueCallback onEvent;
};

using Binding = SessionAudioBinding<ScriptedDriver, Controller, Journal*>;

// Each binding is a local of its test body and is destroyed before these members. Its destructor
// still stops a running driver, which writes to the journal and reads the controller's name, so
// both must live in the fixture.
class SessionAudioBindingTest : public ::testing::Test {
protected:
    void setVolume(double volume) {
        profile.editAudio([volume](AudioSettings& audio) { audio.musicVolume = volume; });
    }

    InMemoryDefaults defaults;
    // Declared after defaults, which it is built on and must not outlive.
    ProfileStore profile{defaults};
    Journal journal;
    Controller first{"first"};
    Controller second{"second"};
    std::vector<SessionCueEvent> events;
    SessionCueCallback record = [this](const SessionCueEvent& event) { events.push_back(event); };
};

TEST_F(SessionAudioBindingTest, ShowingTwiceKeepsTheFirstDriver) {
    Binding binding(profile, &journal, first, record);
    EXPECT_EQ(binding.driver(), nullptr);
    binding.shown();
    ScriptedDriver* driver = binding.driver();
    binding.shown();
    EXPECT_EQ(binding.driver(), driver);
    EXPECT_THAT(journal.entries, ElementsAre("make first 35", "start first"));
}

TEST_F(SessionAudioBindingTest, ShownAgainAfterHidingMakesAFreshDriverWithTheSettingsOfThen) {
    Binding binding(profile, &journal, first, record);
    binding.shown();
    binding.hidden();
    EXPECT_EQ(binding.driver(), nullptr);
    setVolume(0.8);  // no driver: nothing to tell
    binding.shown();
    // The second driver starts at 80 because the settings are read from the store each time a
    // driver is made, not kept from the first showing.
    EXPECT_THAT(journal.entries,
                ElementsAre("make first 35", "start first", "stop first", "make first 80", "start first"));
}

TEST_F(SessionAudioBindingTest, ASwappedControllerSilencesTheOldDriverBeforeTheNewOneStarts) {
    Binding binding(profile, &journal, first, record);
    binding.shown();
    setVolume(0.5);
    binding.setController(second);
    EXPECT_EQ(&binding.driver()->controller, &second);
    // The swap stops the old driver before the new one is even made, and the new one gets the
    // changed volume in its constructor, without a settings entry of its own.
    EXPECT_THAT(journal.entries, ElementsAre("make first 35", "start first", "settings first 50", "stop first",
                                             "make second 50", "start second"));
    // the same object again is no change
    binding.setController(second);
    EXPECT_EQ(journal.entries.size(), 6u);
}

TEST_F(SessionAudioBindingTest, ASwapWhileHiddenStillMakesAndStartsADriver) {
    Binding binding(profile, &journal, first, record);
    // Swapping does not ask whether the screen is shown, so a driver runs here without any call to
    // shown().
    binding.setController(second);
    ASSERT_NE(binding.driver(), nullptr);
    EXPECT_THAT(journal.entries, ElementsAre("make second 35", "start second"));
}

TEST_F(SessionAudioBindingTest, SettingsReachTheRunningDriverAtOnceWhenTheyChange) {
    Binding binding(profile, &journal, first, record);
    binding.shown();
    setVolume(0.1);
    EXPECT_EQ(binding.driver()->settings.musicVolume, 0.1);
    // The binding compares the store's settings with the last ones it saw, so this edit adds no
    // journal entry.
    setVolume(0.1);  // an edit that changes nothing
    EXPECT_THAT(journal.entries, ElementsAre("make first 35", "start first", "settings first 10"));
}

TEST_F(SessionAudioBindingTest, ANewCallbackReachesOnlyTheNextDriver) {
    Binding binding(profile, &journal, first, record);
    binding.shown();
    std::vector<SessionCueEvent> later;
    binding.setOnEvent([&later](const SessionCueEvent& event) { later.push_back(event); });
    // The running driver holds its own copy of the first callback, so the event lands in events
    // although the binding already has the new one.
    binding.driver()->onEvent(SessionCueEvent::countdown(3));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_THAT(later, IsEmpty());
    binding.setController(second);
    binding.driver()->onEvent(SessionCueEvent::countdown(2));
    EXPECT_EQ(later.size(), 1u);
}

TEST_F(SessionAudioBindingTest, WithoutACallbackTheDriverRunsAndNothingIsDelivered) {
    Binding binding(profile, &journal, first, {});
    binding.shown();
    // The empty callback is passed on as it is, so a driver has to test it before calling.
    EXPECT_FALSE(binding.driver()->onEvent);
}

TEST_F(SessionAudioBindingTest, ADriverReleasedFromItsOwnCallbackLivesUntilTheEventLoop) {
    Binding* binding = nullptr;
    bool destroyed = false;
    // The callback has to exist before the binding it hides, so it captures a pointer by reference
    // that is filled in afterwards.
    Binding owner(profile, &journal, first, [&binding](const SessionCueEvent&) { binding->hidden(); });
    binding = &owner;
    owner.shown();
    ScriptedDriver* driver = owner.driver();
    QObject::connect(driver, &QObject::destroyed, [&destroyed] { destroyed = true; });
    // The running callback is stored inside the driver; deleting the driver at once would destroy
    // the callback in the middle of its own call.
    driver->onEvent(SessionCueEvent::ended());
    EXPECT_FALSE(destroyed);
    driver->journal->entries.push_back("still here");  // the driver may go on after its callback
    EXPECT_TRUE(fixtures::waitUntil([&destroyed] {
        // No event loop runs in the test, and deferred deletions wait for one, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return destroyed;
    }));
}

}  // namespace
}  // namespace ventaro
