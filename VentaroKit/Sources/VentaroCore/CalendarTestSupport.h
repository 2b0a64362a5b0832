#pragma once

// Moments written as a wall-clock time and that zone's offset from UTC at that time.

#include <chrono>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"

namespace ventaro::testing {

inline Date wallClock(int year, unsigned month, unsigned day, int hour, int minute, int utcOffsetHours) {
    using namespace std::chrono;
    const sys_days midnight{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const auto time = midnight + hours{hour - utcOffsetHours} + minutes{minute};
    return Date::fromUnix(static_cast<double>(duration_cast<seconds>(time.time_since_epoch()).count()));
}

// Offsets in 2024: Berlin moves from +1 to +2 on Sunday 31 March, New York from -5 to -4 on Sunday 10 March.
inline const Calendar berlin = Calendar::named("Europe/Berlin").value();
inline const Calendar newYork = Calendar::named("America/New_York").value();

}  // namespace ventaro::testing
