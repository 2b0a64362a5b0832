/*
 * Builds a row of on/off buttons from one table that ties a key and labels to a boolean member of
 * AudioSettings. buttons() rebuilds the whole list from the store on each call and keeps no copy,
 * so a reader has to ask again after buttonsChanged. toggle() emits nothing itself: it edits the
 * store, whose audioChanged signal is passed on as buttonsChanged.
 */
#include "VentaroUI/SoundToggleModel.h"

#include <array>
#include <string_view>

#include <QVariantMap>

#include "VentaroUI/SymbolFont.h"

namespace ventaro {
namespace {

struct Toggle {
    const char* key;
    const char* name;
    // Pointer to member, so one loop can read or flip whichever setting an entry names.
    bool AudioSettings::*setting;
    std::string_view on;
    std::string_view off;
};

constexpr std::array<Toggle, 5> toggles = {{
    {"voice", "Voice instructions", &AudioSettings::voiceEnabled, "speaker.wave.2.fill", "speaker.slash"},
    {"music", "Background music", &AudioSettings::musicEnabled, "music.note", "music.note"},
    {"countdown", "Countdown tones", &AudioSettings::countdownTones, "bell.fill", "bell.slash"},
    {"callouts", "Hold time callouts", &AudioSettings::holdCallouts, "timer", "timer"},
    {"haptics", "Haptics", &AudioSettings::hapticsEnabled, "iphone.radiowaves.left.and.right", "iphone.slash"},
}};

QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

}  // namespace

void SoundToggleModel::setProfile(ProfileStore* profile) {
    if (profile_ == profile) return;
    // Without this, the previous store's audio changes would still emit buttonsChanged after the
    // switch.
    disconnect(audioConnection_);
    profile_ = profile;
    if (profile_) audioConnection_ = connect(profile_, &ProfileStore::audioChanged, this, &SoundToggleModel::buttonsChanged);
    emit profileChanged();
    emit buttonsChanged();
}

void SoundToggleModel::setIncludeCallouts(bool include) {
    if (includeCallouts_ == include) return;
    includeCallouts_ = include;
    emit buttonsChanged();
}

QVariantList SoundToggleModel::buttons() const {
    const ProfileStore* store = profile_.data();
    // With no store, or one already destroyed (the QPointer is then null), the default settings
    // are shown.
    const AudioSettings settings = store != nullptr ? store->audio() : AudioSettings{};
    QVariantList result;
    for (const Toggle& toggle : toggles) {
        // Skipping the callouts moves haptics from index 4 to 3.
        if (!includeCallouts_ && toggle.setting == &AudioSettings::holdCallouts) continue;
        const bool on = settings.*toggle.setting;
        const QString name = QString::fromLatin1(toggle.name);
        result.push_back(QVariantMap{
            {QStringLiteral("key"), QString::fromLatin1(toggle.key)},
            {QStringLiteral("name"), name},
            {QStringLiteral("symbol"), text(on ? toggle.on : toggle.off)},
            {QStringLiteral("glyph"), SymbolFont::glyph(on ? toggle.on : toggle.off)},
            {QStringLiteral("on"), on},
            {QStringLiteral("help"), name + (on ? QStringLiteral(" on") : QStringLiteral(" off"))},
            {QStringLiteral("accessibleValue"), on ? QStringLiteral("On") : QStringLiteral("Off")},
        });
    }
    return result;
}

void SoundToggleModel::toggle(const QString& key) {
    ProfileStore* store = profile_.data();
    if (store == nullptr) return;
    for (const Toggle& toggle : toggles)
        if (key == QLatin1String(toggle.key))
            saveFailure_.takeWrite(*store, [&] {
                // Inverts the value the store holds at the edit, not one that buttons() read
                // earlier.
                store->editAudioForThisRun([&toggle](AudioSettings& audio) { audio.*toggle.setting = !(audio.*toggle.setting); });
            });
}

}  // namespace ventaro
