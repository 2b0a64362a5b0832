/*
 * Picks the session to put forward, counts the done ones and supplies a sample entry. The answers
 * are computed from the session list at each call, so they follow any change to it.
 */
#include "VentaroWidgets/TodayEntry.h"

#include <algorithm>

#include "VentaroShared/VentaroLink.h"

namespace ventaro {

std::optional<WidgetSession> TodayEntry::next() const {
    if (sessions.empty()) return std::nullopt;
    const auto open = std::find_if(sessions.begin(), sessions.end(), [](const WidgetSession& s) { return !s.done; });
    // The list is not empty here, so front() is valid. With done marks true, false, true the
    // second session is returned.
    return open != sessions.end() ? *open : sessions.front();
}

std::size_t TodayEntry::doneCount() const {
    return static_cast<std::size_t>(std::count_if(sessions.begin(), sessions.end(), [](const WidgetSession& s) { return s.done; }));
}

const TodayEntry& TodayEntry::placeholder() {
    // Built on the first call and kept until the program ends, so its date stays that of the first
    // call.
    static const TodayEntry entry = [] {
        const std::string today = VentaroLink::today().url().value_or(std::string());
        return TodayEntry{
            .date = Date::now(),
            .streak = 4,
            .sessions = {{1, "CO₂ Table", "Freediving · 10 min", "water.waves", true, today},
                         {2, "Resonance", "Freediving", "water.waves", false, today}},
            .hasPinned = true,
        };
    }();
    return entry;
}

}  // namespace ventaro
