/*
 * Both answers depend only on the reason passed in; the texts are views of string literals, so
 * they stay valid for the whole program.
 */
#include "VentaroSessions/SessionPause.h"

namespace ventaro {

bool canResume(SessionPause pause) {
    return pause != SessionPause::trainerLost;
}

std::string_view message(SessionPause pause) {
    switch (pause) {
        case SessionPause::byUser:
            return "Paused";
        case SessionPause::trainerLost:
            return "Trainer disconnected. Reconnecting\u2026";
        case SessionPause::trainerBack:
            return "Trainer reconnected. Resume zeroes it again, so hold it still.";
    }
    // A value outside the enumerators gets an empty text.
    return {};
}

}  // namespace ventaro
