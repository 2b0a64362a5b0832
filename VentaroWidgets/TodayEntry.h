#pragma once

// What the Today widget shows for one moment: today's planned sessions of the pinned programs,
// which of them are done, and the streak.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VentaroCore/Date.h"

namespace ventaro {

struct WidgetSession {
    std::int64_t id = 0;  // the position in today's plan, from 0
    std::string name;
    std::string detail;
    std::string symbol;
    bool done = false;
    std::string link;  // opens the session in the app

    friend bool operator==(const WidgetSession&, const WidgetSession&) = default;
};

struct TodayEntry {
    Date date;
    std::int64_t streak = 0;
    std::vector<WidgetSession> sessions;
    bool hasPinned = false;  // tells a rest day apart from nothing pinned

    friend bool operator==(const TodayEntry&, const TodayEntry&) = default;

    // The first session not done; when all are done the first one; none without sessions.
    std::optional<WidgetSession> next() const;
    std::size_t doneCount() const;

    // Sample content for the widget gallery, made once.
    static const TodayEntry& placeholder();
};

}  // namespace ventaro
