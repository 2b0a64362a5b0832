/*
 * Prints a cue in call-like form, such as countdown(3); GoogleTest finds PrintTo by
 * argument-dependent lookup, so it must stay in the namespace of SessionCue.
 */
#pragma once

// Readable session cues in test failure messages.

#include <ostream>
#include <variant>

#include "VentaroCore/SessionCue.h"

namespace ventaro {

inline void PrintTo(const SessionCue& cue, std::ostream* out) {
    if (const auto* speak = std::get_if<SessionCue::Speak>(&cue.value))
        *out << "speak(\"" << speak->text << "\")";
    else if (const auto* countdown = std::get_if<SessionCue::Countdown>(&cue.value))
        *out << "countdown(" << countdown->secondsLeft << ")";
    else
        *out << "end";
}

}  // namespace ventaro
