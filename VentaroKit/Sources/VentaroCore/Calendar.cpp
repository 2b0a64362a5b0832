#include "VentaroCore/Calendar.h"

#include <chrono>
#include <cmath>
#include <exception>

#include <date/tz.h>

#include "VentaroCore/NumberConversion.h"

namespace ventaro {

namespace {

// 0001-01-01 00:00 and 9999-12-31 23:59:59 UTC in Unix seconds.
constexpr std::int64_t firstSecond = -62'135'596'800;
constexpr std::int64_t lastSecond = 253'402'300'799;

std::optional<date::local_days> localDay(const date::time_zone& zone, Date moment) {
    const std::optional<std::int64_t> seconds = checkedCast<std::int64_t>(std::floor(moment.unixSeconds()));
    if (!seconds || *seconds < firstSecond || *seconds > lastSecond) return std::nullopt;
    const date::local_seconds local = zone.to_local(date::sys_seconds{std::chrono::seconds{*seconds}});
    return date::floor<date::days>(local);
}

}  // namespace

std::optional<Calendar> Calendar::named(std::string_view zoneName) {
    try {
        return Calendar(date::locate_zone(zoneName));
    } catch (const std::exception&) {  // unknown name, or no database at all
        return std::nullopt;
    }
}

Calendar Calendar::current() {
    try {
        return Calendar(date::current_zone());
    } catch (const std::exception&) {
        return Calendar(date::locate_zone("UTC"));
    }
}

std::string_view Calendar::zoneName() const {
    return zone_->name();
}

std::optional<std::int64_t> Calendar::day(Date moment) const {
    const std::optional<date::local_days> local = localDay(*zone_, moment);
    if (!local) return std::nullopt;
    return local->time_since_epoch().count();
}

std::optional<int> Calendar::weekday(Date moment) const {
    const std::optional<date::local_days> local = localDay(*zone_, moment);
    if (!local) return std::nullopt;
    return static_cast<int>(date::weekday(*local).c_encoding()) + 1;
}

std::optional<Date> Calendar::startOfNextDay(Date moment) const {
    const std::optional<date::local_days> local = localDay(*zone_, moment);
    if (!local) return std::nullopt;
    const date::local_seconds midnight{*local + date::days{1}};
    // A skipped midnight starts the day at the end of the gap; a repeated one at its first pass.
    const date::sys_seconds start = zone_->to_sys(midnight, date::choose::earliest);
    const auto seconds = start.time_since_epoch().count();
    if (seconds > lastSecond) return std::nullopt;
    return Date::fromUnix(static_cast<double>(seconds));
}

}  // namespace ventaro
