#pragma once

// One thing for a session to play: a sentence, a tick of the 3-2-1 countdown, or the end.

#include <string>
#include <variant>

namespace ventaro {

struct SessionCue {
    struct Speak {
        std::string text;
        friend bool operator==(const Speak&, const Speak&) = default;
    };
    struct Countdown {
        int secondsLeft = 0;  // 3, 2 or 1; 1 is the last tick
        friend bool operator==(const Countdown&, const Countdown&) = default;
    };
    struct End {
        friend bool operator==(const End&, const End&) = default;
    };

    std::variant<Speak, Countdown, End> value;

    static SessionCue speak(std::string text) { return {Speak{std::move(text)}}; }
    static SessionCue countdown(int secondsLeft) { return {Countdown{secondsLeft}}; }
    static SessionCue end() { return {End{}}; }

    friend bool operator==(const SessionCue&, const SessionCue&) = default;
};

}  // namespace ventaro
