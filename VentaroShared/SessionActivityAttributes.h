#pragma once

// What the session Live Activity shows: a title fixed for the activity's life and a content state
// that the session screens update. Its JSON form is the format between the app and the widget.

#include <optional>
#include <string>

#include "VentaroCore/Date.h"
#include "VentaroCore/Json.h"

namespace ventaro {

struct SessionActivityAttributes {
    struct ContentState {
        std::string phase;               // the current phase as the user sees it
        std::optional<Date> phaseEnd;    // absent without a countdown
        std::optional<std::string> round;
        bool isPaused = false;

        friend bool operator==(const ContentState&, const ContentState&) = default;

        // "phase" and "isPaused" always, the optional keys only when present; a date is seconds
        // since the reference date. A phase end that is not finite throws EncodingError.
        Json toJson() const;
        // Requires "phase" and "isPaused"; a missing or null optional key is absent; unknown keys
        // are ignored. Throws DecodingError.
        static ContentState fromJson(const Json& value);
    };

    std::string title;

    friend bool operator==(const SessionActivityAttributes&, const SessionActivityAttributes&) = default;

    Json toJson() const;
    // Requires "title". Throws DecodingError.
    static SessionActivityAttributes fromJson(const Json& value);
};

}  // namespace ventaro
