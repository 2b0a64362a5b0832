#pragma once

// What a cue driver tells the session screen, for its haptics and its Live Activity: a new phase,
// a countdown tick, a pause or its end, the trainer lost or back, the end of the session.

#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace ventaro {

struct SessionCueEvent {
    struct PhaseChanged {
        std::string text;  // training: the spoken instruction; apnea: the phase's name
        friend bool operator==(const PhaseChanged&, const PhaseChanged&) = default;
    };
    struct Countdown {
        int secondsLeft = 0;  // 3, 2 or 1
        friend bool operator==(const Countdown&, const Countdown&) = default;
    };
    struct Paused {
        bool paused = false;  // true: now paused
        friend bool operator==(const Paused&, const Paused&) = default;
    };
    struct TrainerConnection {
        bool lost = false;  // true: lost (again every 15 s while it stays lost); false: back
        friend bool operator==(const TrainerConnection&, const TrainerConnection&) = default;
    };
    struct Ended {
        friend bool operator==(const Ended&, const Ended&) = default;
    };

    std::variant<PhaseChanged, Countdown, Paused, TrainerConnection, Ended> value;

    static SessionCueEvent phaseChanged(std::string text) { return {PhaseChanged{std::move(text)}}; }
    static SessionCueEvent countdown(int secondsLeft) { return {Countdown{secondsLeft}}; }
    static SessionCueEvent paused(bool paused) { return {Paused{paused}}; }
    static SessionCueEvent trainerConnection(bool lost) { return {TrainerConnection{lost}}; }
    static SessionCueEvent ended() { return {Ended{}}; }

    friend bool operator==(const SessionCueEvent&, const SessionCueEvent&) = default;
};

// Called on the main thread; may be empty.
using SessionCueCallback = std::function<void(const SessionCueEvent&)>;

}  // namespace ventaro
