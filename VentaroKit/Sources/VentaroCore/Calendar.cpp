#include "VentaroCore/Calendar.h"

#include <cmath>
#include <memory>
#include <string>

#include <unicode/basictz.h>
#include <unicode/timezone.h>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

// The zone's rules come from ICU, which keeps each zone's standing rule for the years after its
// last listed change; the system's files list changes only up to 2037, and a reader that stops
// there keeps the last offset for ever (no summer time from 2038 on).
struct Calendar::Zone {
    std::string name;
    std::unique_ptr<icu::BasicTimeZone> rules;
};

namespace {

// 0001-01-01 00:00 and 9999-12-31 23:59:59 UTC in Unix seconds.
constexpr std::int64_t firstSecond = -62'135'596'800;
constexpr std::int64_t lastSecond = 253'402'300'799;
constexpr std::int64_t secondsPerDay = 86'400;

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

std::unique_ptr<icu::BasicTimeZone> rules(std::string_view name) {
    const icu::UnicodeString id =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    icu::UnicodeString found;
    if (!zone || zone->getID(found) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return nullptr;
    auto* basic = dynamic_cast<icu::BasicTimeZone*>(zone.get());
    if (basic == nullptr) return nullptr;
    zone.release();
    return std::unique_ptr<icu::BasicTimeZone>(basic);
}

// The wall-clock seconds since 1970-01-01 00:00 in the zone at the moment.
std::optional<std::int64_t> localSeconds(const icu::BasicTimeZone& zone, Date moment) {
    const std::optional<std::int64_t> seconds = checkedCast<std::int64_t>(std::floor(moment.unixSeconds()));
    if (!seconds || *seconds < firstSecond || *seconds > lastSecond) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    zone.getOffset(static_cast<UDate>(*seconds) * 1000, false, raw, dst, status);
    if (U_FAILURE(status)) return std::nullopt;
    return *seconds + (raw + dst) / 1000;
}

std::optional<std::int64_t> localDay(const icu::BasicTimeZone& zone, Date moment) {
    const auto local = localSeconds(zone, moment);
    if (!local) return std::nullopt;
    return floorDivide(*local, secondsPerDay);
}

}  // namespace

Calendar::Calendar(std::shared_ptr<const Zone> zone) : zone_(std::move(zone)) {}

std::optional<Calendar> Calendar::named(std::string_view zoneName) {
    if (zoneName.empty()) return std::nullopt;
    auto zone = rules(zoneName);
    if (!zone) return std::nullopt;
    return Calendar(std::make_shared<const Zone>(Zone{std::string(zoneName), std::move(zone)}));
}

// As ICU and Qt find it, so that the whole app keeps one zone: TZ when set, else the system's.
// Read afresh on every call, not from ICU's cached default.
Calendar Calendar::current() {
    const std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    std::string name;
    if (host) {
        icu::UnicodeString id;
        host->getID(id).toUTF8String(name);
    }
    if (auto calendar = named(name)) return *calendar;
    return *named("UTC");
}

std::string_view Calendar::zoneName() const { return zone_->name; }

std::optional<std::int64_t> Calendar::day(Date moment) const { return localDay(*zone_->rules, moment); }

std::optional<int> Calendar::weekday(Date moment) const {
    const std::optional<std::int64_t> day = localDay(*zone_->rules, moment);
    if (!day) return std::nullopt;
    // 1970-01-01 was a Thursday (5 when Sunday is 1).
    return static_cast<int>(((*day + 4) % 7 + 7) % 7) + 1;
}

std::optional<Date> Calendar::startOfNextDay(Date moment) const {
    const std::optional<std::int64_t> day = localDay(*zone_->rules, moment);
    if (!day) return std::nullopt;
    const std::int64_t midnight = (*day + 1) * secondsPerDay;
    // A skipped midnight starts the day at the end of the gap, a repeated one at its first pass:
    // both read the wall clock with the offset in force before the change.
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    zone_->rules->getOffsetFromLocal(static_cast<UDate>(midnight) * 1000, UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER,
                                     raw, dst, status);
    if (U_FAILURE(status)) return std::nullopt;
    const std::int64_t seconds = midnight - (raw + dst) / 1000;
    if (seconds > lastSecond) return std::nullopt;
    return Date::fromUnix(static_cast<double>(seconds));
}

std::optional<std::int64_t> Calendar::wallClockSeconds(Date moment) const {
    return localSeconds(*zone_->rules, moment);
}

}  // namespace ventaro
