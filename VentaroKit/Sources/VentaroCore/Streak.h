#pragma once

// Training streaks: runs of consecutive calendar days with at least one session.

#include <cstdint>
#include <span>

#include "VentaroCore/Calendar.h"
#include "VentaroCore/Date.h"

namespace ventaro::Streak {

// The run of training days that ends today, or yesterday while today has no session yet.
// Dates the calendar cannot place (not finite, out of its range) are skipped.
std::int64_t current(std::span<const Date> sessionDates, Date now, const Calendar& calendar);

// The longest run of training days ever.
std::int64_t longest(std::span<const Date> sessionDates, const Calendar& calendar);

}  // namespace ventaro::Streak
