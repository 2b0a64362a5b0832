#pragma once

// The app's four intents: start today's session and open a sport hand a link to the app; the
// static personal best and the streak answer with a value and a sentence. Each runs once against
// the context it is given and keeps nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Pneumora/Shortcuts/IntentHistory.h"
#include "Pneumora/Shortcuts/SportCategoryEntity.h"
#include "VentaroShared/VentaroLink.h"

namespace ventaro {

// What an intent hands back: the link that opens the app on it, and the sentence it says.
struct IntentResult {
    std::optional<VentaroLink> link;
    std::string dialog;
};

struct StartTodaySessionIntent {
    static constexpr std::string_view title = "Start Today's Pneumora Session";
    static constexpr std::string_view nothingPlanned = "Nothing is planned today for your pinned sports.";

    // The first of today's planned sessions not yet trained (the first one when all are), or the
    // today link when nothing is planned. A history that cannot be read counts nothing as done.
    static IntentResult perform(const IntentContext& context);
};

struct OpenCategoryIntent {
    static constexpr std::string_view title = "Open Sport in Pneumora";

    SportCategoryEntity category;

    IntentResult perform() const;
};

struct GetStaticPersonalBestIntent {
    static constexpr std::string_view title = "Get Static Apnea Personal Best";
    static constexpr std::string_view noTest = "There is no static apnea test yet. Take one in Freediving.";

    struct Answer {
        std::string value;  // minutes and seconds, or empty without a test
        std::string dialog;
    };
    // The longest finite hold. Throws DatabaseError.
    static Answer perform(const IntentContext& context);
};

struct GetCurrentStreakIntent {
    static constexpr std::string_view title = "Get Pneumora Streak";

    struct Answer {
        std::int64_t value = 0;
        std::string dialog;
    };
    // Days in a row with a training session. Throws DatabaseError.
    static Answer perform(const IntentContext& context);
};

}  // namespace ventaro
