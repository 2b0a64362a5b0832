/*
 * Gives cue driver tests a context of scripted sound services and reads back what a driver did
 * with them. The driver works on the services by reference, and recorder collects the events it
 * sends. Afterwards spoken and tones turn the scripted output into plain strings to compare. The
 * object must outlive the driver and the callback, as both refer to it.
 */
#include "VentaroSessions/CueDriverTestSupport.h"

#include <utility>
#include <variant>

#include "VentaroCore/SessionTone.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

// GoogleTest finds this by the event's namespace, so it has to stay outside fixtures.
void PrintTo(const SessionCueEvent& event, std::ostream* out) {
    std::visit(
        [out](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // An alternative without a branch of its own falls to the last one and prints as
            // ended.
            if constexpr (std::is_same_v<T, SessionCueEvent::PhaseChanged>)
                *out << "phaseChanged(\"" << value.text << "\")";
            else if constexpr (std::is_same_v<T, SessionCueEvent::Countdown>)
                *out << "countdown(" << value.secondsLeft << ")";
            else if constexpr (std::is_same_v<T, SessionCueEvent::Paused>)
                *out << "paused(" << (value.paused ? "true" : "false") << ")";
            else if constexpr (std::is_same_v<T, SessionCueEvent::TrainerConnection>)
                *out << "trainerConnection(" << (value.lost ? "lost" : "back") << ")";
            else
                *out << "ended";
        },
        event.value);
}

namespace fixtures {

CueDriverSound::CueDriverSound(Clock& clock_) : clock(clock_), services(clock_) {}

CueDriverContext CueDriverSound::context() {
    return CueDriverContext{clock, services, VoiceLibrary(filesystemPath(folder_.path()), std::nullopt), lifecycle};
}

SessionCueCallback CueDriverSound::recorder() {
    return [this](const SessionCueEvent& event) { events.push_back(event); };
}

std::vector<std::string> CueDriverSound::spoken() const {
    std::vector<std::string> texts;
    // Texts are grouped by synthesizer, not merged by time.
    for (const auto& synthesizer : services.synthesizers()) {
        const ScriptedSpeechSynthesizer* alive = synthesizer.data();
        // A synthesizer that has been destroyed leaves a null pointer, and its texts are missing
        // from the result.
        if (alive == nullptr) continue;
        for (const Utterance& utterance : alive->spoken()) texts.push_back(utterance.text);
    }
    return texts;
}

std::vector<std::string> CueDriverSound::tones() const {
    const std::vector<std::pair<std::string, SessionTone>> kinds{
        {"tick", SessionTone::countdown(false)}, {"last", SessionTone::countdown(true)},
        {"end", SessionTone::end()},             {"lost", SessionTone::trainerLost()},
        {"back", SessionTone::trainerBack()},
    };
    std::vector<std::string> names;
    // Without an engine nothing can have played; with several, only the first is read.
    if (services.engines().empty()) return names;
    const ScriptedAudioEngine& engine = *services.engines().front();
    for (const ToneId tone : engine.playedTones()) {
        // A tone is recognised by its samples, made at the engine's own rate so that they can
        // match. One that fits no kind stays "?" and still keeps its place in the order.
        std::string name = "?";
        for (const auto& [kindName, kind] : kinds)
            if (kind.samples(engine.sampleRate()) == engine.toneSamples(tone)) name = kindName;
        names.push_back(name);
    }
    return names;
}

}  // namespace fixtures
}  // namespace ventaro
