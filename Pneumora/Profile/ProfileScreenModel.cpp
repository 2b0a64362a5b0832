/*
 * Turns the stored profile into what the form's controls show, and their picks back into stored
 * values. Getters read the store afresh on each call, and the store's change signals are passed on
 * as the model's own so that bound properties read again. setServices comes first: until then
 * getters give fallbacks and setters do nothing. Body data and level each write through their own
 * SaveFailureText, so a failure in one leaves the other's message alone.
 */
#include "Pneumora/Profile/ProfileScreenModel.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QLocale>
#include <QVariantMap>

#include <fmt/format.h>

#include "VentaroCore/LungModel.h"
#include "VentaroCore/NumberConversion.h"
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {
namespace {

// The position is the picker's index, so the order must match the names in sexOptions().
constexpr UserProfile::Sex sexes[] = {UserProfile::Sex::male, UserProfile::Sex::female, UserProfile::Sex::other};
constexpr TrainingLevel levels[] = {TrainingLevel::beginner, TrainingLevel::intermediate, TrainingLevel::expert};
constexpr int defaultAgeYears = 40;

// Invalid for a date no calendar can show.
QDate localDay(Date date) {
    // The day is read in local time, the same zone setBirthDate uses for its noon. Where
    // checkedRound gives no value, the null QDate makes callers' isValid() checks fail.
    const auto milliseconds = checkedRound<qint64>(date.unixSeconds() * 1000);
    return milliseconds ? QDateTime::fromMSecsSinceEpoch(*milliseconds).date() : QDate();
}

QVariantMap row(const char* label, const std::string& value) {
    return {{QStringLiteral("label"), QString::fromUtf8(label)}, {QStringLiteral("value"), QString::fromStdString(value)}};
}

}  // namespace

ProfileScreenModel::ProfileScreenModel(QObject* parent) : QObject(parent) {}

ProfileScreenModel::~ProfileScreenModel() = default;

// The services are not owned and must stay alive while set here; null detaches the form.
void ProfileScreenModel::setServices(ScreenServices* services) {
    if (services_ == services) return;
    disconnect(profileWatch_);
    disconnect(levelWatch_);
    // Goes before the switch, since this model was built on the old services' store.
    sound_.reset();
    services_ = services;
    if (services != nullptr) {
        ProfileStore& store = services->profile();
        profileWatch_ = connect(&store, &ProfileStore::profileChanged, this, &ProfileScreenModel::profileChanged);
        levelWatch_ = connect(&store, &ProfileStore::levelChanged, this, &ProfileScreenModel::levelChanged);
        // Reading from data() alone works because soundFooter views a whole string literal, which
        // ends in a null character.
        sound_ = std::make_unique<SoundSettingsModel>(store, services->cues(), services->voicePackImport(),
                                                      QString::fromUtf8(soundFooter.data()));
    }
    // All three are needed: a new store can change every value shown, and lastBirthYear and sound
    // are announced by servicesChanged alone.
    emit servicesChanged();
    emit profileChanged();
    emit levelChanged();
}

QStringList ProfileScreenModel::sexOptions() {
    return {QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Not specified")};
}

int ProfileScreenModel::sexIndex() const {
    if (services_ == nullptr) return 2;
    const UserProfile::Sex sex = services_->profile().profile().sex;
    for (int i = 0; i < 3; ++i)
        if (sexes[i] == sex) return i;
    return 2;
}

void ProfileScreenModel::setSexIndex(int index) {
    if (services_ == nullptr || index < 0 || index > 2 || index == sexIndex()) return;
    editProfile("sex", [index](UserProfile& profile) { profile.sex = sexes[index]; });
}

QDate ProfileScreenModel::birthDate() const {
    if (services_ == nullptr) return {};
    if (const auto stored = services_->profile().profile().birthDate) {
        const QDate day = localDay(*stored);
        // A stored date that cannot be shown falls through to the default, as a missing one does.
        if (day.isValid()) return day;
    }
    return localDay(services_->clock().now()).addYears(-defaultAgeYears);
}

void ProfileScreenModel::setBirthDate(const QDate& day) {
    if (services_ == nullptr || !day.isValid()) return;
    const QDateTime noon(day, QTime(12, 0));
    const Date date = Date::fromUnix(static_cast<double>(noon.toSecsSinceEpoch()));
    // Compares with the stored date, not the one shown, so picking the default day while none is
    // stored does store it. Another time on the same day counts as a change and becomes noon.
    if (services_->profile().profile().birthDate == date) return;
    editProfile("birthDate", [date](UserProfile& profile) { profile.birthDate = date; });
}

int ProfileScreenModel::lastBirthYear() const {
    return services_ == nullptr ? QDate::currentDate().year() : localDay(services_->clock().now()).year();
}

void ProfileScreenModel::pickBirthDate(int year, int month, int day) {
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    // The first of the month tests year and month apart from the day. For 31 February 2000, the
    // clamp gives 29 and adding 28 days to the 1st gives the 29th; a day below 1 becomes the 1st.
    setBirthDate(first.addDays(std::clamp(day, 1, first.daysInMonth()) - 1));
}

QString ProfileScreenModel::heightText() const {
    if (services_ == nullptr) return {};
    const auto height = services_->profile().profile().heightCm;
    // Up to ten significant digits without trailing zeros: 180.0 shows as "180".
    return height ? QLocale().toString(*height, 'g', 10) : QString();
}

bool ProfileScreenModel::setHeightText(const QString& text) {
    if (services_ == nullptr) return false;
    const QString trimmed = text.trimmed();
    // Stays without a value for blank text, which is how the height is cleared below.
    std::optional<double> height;
    if (!trimmed.isEmpty()) {
        bool ok = false;
        const double value = QLocale().toDouble(trimmed, &ok);
        if (!ok || !std::isfinite(value)) {
            emit profileChanged();  // shows the stored height again
            return false;
        }
        height = value;
    }
    if (services_->profile().profile().heightCm != height)
        editProfile("height", [height](UserProfile& profile) { profile.heightCm = height; });
    // True says the text was understood, even if the write failed; that is told through
    // profileFailure.
    return true;
}

QStringList ProfileScreenModel::levelOptions() {
    QStringList names;
    for (TrainingLevel level : levels) names.append(QString::fromStdString(title(level)));
    return names;
}

int ProfileScreenModel::levelIndex() const {
    if (services_ == nullptr) return 0;
    const TrainingLevel level = services_->profile().level();
    for (int i = 0; i < 3; ++i)
        if (levels[i] == level) return i;
    return 0;
}

void ProfileScreenModel::setLevelIndex(int index) {
    if (services_ == nullptr || index < 0 || index > 2) return;
    ProfileStore& store = services_->profile();
    // The lambda refers to locals of this call, so it must not be kept beyond it.
    levelFailure_.takeWrite(store, [&] { store.setLevel(levels[index]); });
}

// Callers check services_ first, as it is dereferenced here unchecked. The field name goes along
// with a failure so that the form can tell which control it belongs to.
void ProfileScreenModel::editProfile(const char* field, const std::function<void(UserProfile&)>& change) {
    ProfileStore& store = services_->profile();
    profileFailure_.takeWrite(store, [&] { store.editProfile(change); }, QString::fromLatin1(field));
}

QVariantList ProfileScreenModel::expectedValues() const {
    if (services_ == nullptr) return {};
    // Built anew on each call from the stored profile and the services' clock, so the values
    // follow every edit.
    const LungModel model(services_->profile().profile(), services_->clock().now());
    return {row("Lung capacity", fmt::format("{:.2f} L", model.vitalCapacity())),
            row("Breath-in strength", fmt::format("{:.0f} cmH₂O", model.maxInspiratoryPressure())),
            row("Breath-out strength", fmt::format("{:.0f} cmH₂O", model.maxExpiratoryPressure()))};
}

}  // namespace ventaro
