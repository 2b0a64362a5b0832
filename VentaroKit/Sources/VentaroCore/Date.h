#pragma once

// A point in time as seconds since 2001-01-01 00:00 UTC, the reference the stored forms use.

#include <compare>
#include <cstdint>
#include <optional>

namespace ventaro {

struct Date {
    // Seconds from 1970-01-01 to 2001-01-01.
    static constexpr double referenceToUnix = 978307200.0;

    double secondsSinceReference = 0;

    static constexpr Date fromUnix(double unixSeconds) { return Date{unixSeconds - referenceToUnix}; }
    // The system clock's current time.
    static Date now();
    constexpr double unixSeconds() const { return secondsSinceReference + referenceToUnix; }

    // The record identity used by import and sync: milliseconds since the reference, rounded
    // half away from zero; absent when that does not fit 64 bits.
    std::optional<std::int64_t> identityKey() const;

    // Seconds from other to this date.
    constexpr double operator-(Date other) const {
        return secondsSinceReference - other.secondsSinceReference;
    }
    constexpr Date operator+(double seconds) const { return Date{secondsSinceReference + seconds}; }
    constexpr Date operator-(double seconds) const { return Date{secondsSinceReference - seconds}; }

    friend constexpr auto operator<=>(Date, Date) = default;
};

}  // namespace ventaro
