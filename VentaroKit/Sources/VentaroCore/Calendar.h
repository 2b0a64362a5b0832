#pragma once

// The Gregorian calendar in one time zone: which calendar day and weekday a moment falls on there.
// Days are the zone's calendar days, so stepping from one day to the next is calendar arithmetic,
// also across daylight-saving changes. The zones' rules come from ICU, named as in the system's
// time-zone database.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "VentaroCore/Date.h"

namespace ventaro {

class Calendar {
public:
    // A zone by its database name, such as "Europe/Berlin"; absent when the database lacks it.
    static std::optional<Calendar> named(std::string_view zoneName);
    // The zone of TZ when it names one, else the system's zone, else UTC.
    static Calendar current();

    std::string_view zoneName() const;

    // The calendar day holding the date, numbered so that consecutive days differ by one. Absent for
    // a date that is not finite or lies outside the years 1 to 9999.
    std::optional<std::int64_t> day(Date moment) const;

    // 1 for Sunday, 2 for Monday … 7 for Saturday; absent as for day().
    std::optional<int> weekday(Date moment) const;

    // The first moment of the calendar day after the one holding the date (the next local midnight,
    // or the first moment after it where a daylight-saving change skips midnight); absent as for
    // day() and for the last day of year 9999.
    std::optional<Date> startOfNextDay(Date moment) const;

    // The zone's wall clock at the moment, as seconds since 1970-01-01 00:00 on that clock; absent
    // as for day().
    std::optional<std::int64_t> wallClockSeconds(Date moment) const;

private:
    struct Zone;
    explicit Calendar(std::shared_ptr<const Zone> zone);

    std::shared_ptr<const Zone> zone_;  // shared by the copies of one calendar
};

}  // namespace ventaro
