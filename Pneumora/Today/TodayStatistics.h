#pragma once

// The four training statistics of the Today tab, read from the history with one query of the
// dates and times of all training records.

#include <cstdint>
#include <string>
#include <vector>

#include "VentaroCore/Calendar.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro {

struct TodayStatistics {
    std::int64_t currentStreak = 0;  // days
    std::int64_t longestStreak = 0;  // days
    std::int64_t sessions = 0;
    double timeTrained = 0;          // s

    struct Tile {
        std::string title;
        std::string value;

        friend bool operator==(const Tile&, const Tile&) = default;
    };

    // Throws DatabaseError when the history cannot be read.
    static TodayStatistics load(ModelContext& context, Date now, const Calendar& calendar);

    // Current streak, longest streak, sessions, time trained.
    std::vector<Tile> tiles() const;
    // Hours and minutes, abbreviated, zero units left out: "1h 5m", "45m", "2h", "0m".
    static std::string duration(double seconds);
};

}  // namespace ventaro
