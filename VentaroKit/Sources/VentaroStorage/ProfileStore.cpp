/*
 * Holds the user's profile, level, pins, focus and sound settings in memory and mirrors each as
 * one JSON entry in a Defaults suite. The constructor loads the entries; after that a change goes
 * into the field first, because the save functions encode the field itself, then to the suite,
 * then out as a signal. A refused write emits saveFailed and is undone before the change signal.
 * Sound settings are the exception: they can differ from the suite for one run, so keptAudio_
 * follows what the suite holds.
 */
#include "VentaroStorage/ProfileStore.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "VentaroCore/Json.h"

namespace ventaro {

namespace {

std::string keyFor(std::string_view name) {
    return std::string(ProfileStore::keyPrefix) + std::string(name);
}

// The entry's JSON decoded, or absent when it is missing, not a data blob or does not decode.
template <class Decode>
auto load(const Defaults& defaults, std::string_view name, Decode decode)
    -> std::optional<decltype(decode(Json()))> {
    const std::optional<std::vector<std::uint8_t>> data = defaults.data(keyFor(name));
    if (!data) return std::nullopt;
    // The bytes have no terminator, so the view takes their length. It points into data, which has
    // to outlive the parse.
    const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
    return json::decodeOrAbsent([&] { return decode(json::parse(text)); });
}

UserProfile profileFromJson(const Json& value) {
    return UserProfile::fromJson(value);
}

TrainingLevel levelFromJson(const Json& value) {
    return json::asCase<TrainingLevel>(value, "level");
}

std::vector<std::string> categoriesFromJson(const Json& value) {
    return json::asArray<std::string>(value, "pinnedCategories",
                                      [](const Json& id) { return json::asString(id, "pinnedCategories"); });
}

ProfileStore::FocusMap focusFromJson(const Json& value) {
    json::requireObject(value, "focusByCategory");
    ProfileStore::FocusMap focus;
    for (const auto& [category, id] : value.items()) focus.emplace(category, json::asString(id, category));
    return focus;
}

AudioSettings audioFromJson(const Json& value) {
    return AudioSettings::fromJson(value);
}

// Writes the encoded value, or removes the entry when there is none; the suite's reason when it
// refuses, and the suite is left as it was.
std::optional<std::string> save(Defaults& defaults, std::string_view name, const std::optional<std::string>& encoded) {
    try {
        if (encoded)
            defaults.set(keyFor(name), std::vector<std::uint8_t>(encoded->begin(), encoded->end()));
        else
            defaults.remove(keyFor(name));
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

// An absent result makes save() remove the entry, so a value that cannot be encoded reads as its
// default after a restart.
template <class Encode>
std::optional<std::string> encoded(Encode encode) {
    return json::encodeOrAbsent([&] { return json::dump(encode()); });
}

// Assigns and saves; notifies only when the value differs. A refused write puts the value the
// suite keeps back in place and notifies, so that what shows is what a restart will read.
template <class T, class Save, class Signal>
void assign(ProfileStore* store, T& field, T value, Save save, Signal changed) {
    // Compared before the exchange, which moves the new value away. An equal value is still
    // written, just not signalled.
    const bool differs = !(field == value);
    T kept = std::exchange(field, std::move(value));
    if (!(store->*save)()) {
        field = std::move(kept);
        (store->*changed)();
        return;
    }
    if (differs) (store->*changed)();
}

// An in-place edit, saved and notified; a refused write puts the value the suite keeps back.
template <class T, class Save, class Signal>
void edit(ProfileStore* store, T& field, const std::function<void(T&)>& change, Save save, Signal changed) {
    // The whole value is copied because the callback may change any part of it. The signal goes
    // out even if nothing changed.
    T kept = field;
    change(field);
    if (!(store->*save)()) field = std::move(kept);
    (store->*changed)();
}

// The sound settings shown after a refused sound write: each setting the write changed is the kept
// one again, each other stays as in use (a choice made for this run holds).
AudioSettings keptWhereChanged(const AudioSettings& before, const AudioSettings& after, const AudioSettings& kept) {
    // Suppose the speech volume is 0.5 for this run and 0.8 is kept, and a write that only
    // switches the music off is refused. The music returns to its kept setting, while the speech
    // volume differs in neither before nor after and stays 0.5.
    AudioSettings shown = before;
    const auto back = [&](auto setting) {
        if (!(after.*setting == before.*setting)) shown.*setting = kept.*setting;
    };
    // Each setting needs its own line: one left out would stay as it was in use after a refusal,
    // not return to the kept value.
    back(&AudioSettings::voiceEnabled);
    back(&AudioSettings::voiceIdentifier);
    back(&AudioSettings::speechVolume);
    back(&AudioSettings::musicEnabled);
    back(&AudioSettings::musicVolume);
    back(&AudioSettings::countdownTones);
    back(&AudioSettings::holdCallouts);
    back(&AudioSettings::voicePack);
    back(&AudioSettings::hapticsEnabled);
    return shown;
}

}  // namespace

// keptAudio_ copies audio_, and members are initialised in the order the class declares them, so
// audio_ has to be declared first.
ProfileStore::ProfileStore(Defaults& defaults, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      profile_(load(defaults, "profile", profileFromJson).value_or(UserProfile{})),
      level_(load(defaults, "level", levelFromJson).value_or(TrainingLevel::beginner)),
      pinnedCategories_(load(defaults, "pinnedCategories", categoriesFromJson)
                            .value_or(std::vector<std::string>{std::string(defaultPinnedCategory)})),
      focusByCategory_(load(defaults, "focusByCategory", focusFromJson).value_or(FocusMap{})),
      audio_(load(defaults, "audio", audioFromJson).value_or(AudioSettings{})),
      keptAudio_(audio_) {}

void ProfileStore::setProfile(UserProfile profile) {
    assign(this, profile_, std::move(profile), &ProfileStore::saveProfile, &ProfileStore::profileChanged);
}

void ProfileStore::setLevel(TrainingLevel level) {
    assign(this, level_, level, &ProfileStore::saveLevel, &ProfileStore::levelChanged);
}

void ProfileStore::setPinnedCategories(std::vector<std::string> categories) {
    assign(this, pinnedCategories_, std::move(categories), &ProfileStore::savePinnedCategories,
           &ProfileStore::pinnedCategoriesChanged);
}

void ProfileStore::setFocusByCategory(FocusMap focus) {
    assign(this, focusByCategory_, std::move(focus), &ProfileStore::saveFocusByCategory,
           &ProfileStore::focusByCategoryChanged);
}

void ProfileStore::setAudio(AudioSettings audio) {
    // Keeping what was in use for this run only is a change too.
    const bool differs = !(audio_ == audio) || !(audio_ == keptAudio_);
    // The old settings are needed twice: to see which settings this call changed, and to leave the
    // others as they were in use.
    const AudioSettings before = std::exchange(audio_, std::move(audio));
    if (!saveAudio()) {
        audio_ = keptWhereChanged(before, audio_, keptAudio_);
        emit audioChanged();
        return;
    }
    if (differs) emit audioChanged();
}

void ProfileStore::editProfile(const std::function<void(UserProfile&)>& change) {
    edit(this, profile_, change, &ProfileStore::saveProfile, &ProfileStore::profileChanged);
}

void ProfileStore::editFocusByCategory(const std::function<void(FocusMap&)>& change) {
    edit(this, focusByCategory_, change, &ProfileStore::saveFocusByCategory, &ProfileStore::focusByCategoryChanged);
}

void ProfileStore::editAudio(const std::function<void(AudioSettings&)>& change) {
    const AudioSettings before = audio_;
    change(audio_);
    if (!saveAudio()) audio_ = keptWhereChanged(before, audio_, keptAudio_);
    emit audioChanged();
}

// The result of the save is ignored on purpose of the name: after a refusal the change stays in
// audio_ while keptAudio_ keeps the old settings. saveFailed is still emitted.
void ProfileStore::editAudioForThisRun(const std::function<void(AudioSettings&)>& change) {
    change(audio_);
    saveAudio();
    emit audioChanged();
}

bool ProfileStore::isPinned(std::string_view categoryID) const {
    return std::find(pinnedCategories_.begin(), pinnedCategories_.end(), categoryID) !=
           pinnedCategories_.end();
}

void ProfileStore::togglePin(const std::string& categoryID) {
    const auto found = std::find(pinnedCategories_.begin(), pinnedCategories_.end(), categoryID);
    // Copied before the change, for a refused write. A new pin goes to the end, so the list keeps
    // the order of pinning.
    std::vector<std::string> kept = pinnedCategories_;
    if (found == pinnedCategories_.end())
        pinnedCategories_.push_back(categoryID);
    else
        pinnedCategories_.erase(found);
    if (!savePinnedCategories()) pinnedCategories_ = std::move(kept);
    emit pinnedCategoriesChanged();
}

bool ProfileStore::saveProfile() {
    return reported(save(defaults_, "profile", profile_.data()));
}

bool ProfileStore::saveLevel() {
    return reported(save(defaults_, "level", encoded([&] { return Json(rawValue(level_)); })));
}

bool ProfileStore::savePinnedCategories() {
    return reported(save(defaults_, "pinnedCategories", encoded([&] { return Json(pinnedCategories_); })));
}

bool ProfileStore::saveFocusByCategory() {
    return reported(save(defaults_, "focusByCategory", encoded([&] { return Json(focusByCategory_); })));
}

bool ProfileStore::saveAudio() {
    // Kept in a variable because the branch below has to know whether an entry was written or
    // removed.
    const std::optional<std::string> entry = encoded([&] { return audio_.toJson(); });
    const std::optional<std::string> failure = save(defaults_, "audio", entry);
    if (failure) {
        // The reason stays until a later sound save succeeds. It is set before reported() emits
        // saveFailed.
        audioNotKeptReason_ = QString::fromStdString(*failure);
    } else {
        // Without an entry a restart reads the defaults.
        keptAudio_ = entry ? audio_ : AudioSettings{};
        audioNotKeptReason_.clear();
    }
    return reported(failure);
}

// The save functions all end here, so a refusal is emitted once and reaches the caller as false,
// its cue to restore the old value.
bool ProfileStore::reported(const std::optional<std::string>& failure) {
    if (!failure) return true;
    emit saveFailed(QString::fromStdString(*failure));
    return false;
}

}  // namespace ventaro
