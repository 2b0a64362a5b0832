/*
 * Builds scripted engines, players and synthesizers, giving each to the caller and noting a
 * pointer to it in creation order.
 */
#include "VentaroAudio/ScriptedAudioServices.h"

#include <utility>

namespace ventaro {

ScriptedAudioServices::ScriptedAudioServices(Clock& clock, std::vector<SpeechVoice> voices)
    : clock_(clock), voices_(std::move(voices)) {}

std::unique_ptr<AudioEngine> ScriptedAudioServices::makeEngine(MusicRender music) {
    if (!formatAvailable_) return nullptr;
    auto engine = std::make_unique<ScriptedAudioEngine>(std::move(music), engineSampleRate_);
    // A plain pointer, not a QPointer: it does not become null when the owner destroys the engine,
    // so use it only before then.
    engines_.push_back(engine.get());
    return engine;
}

std::unique_ptr<RecordedLinePlayer> ScriptedAudioServices::openRecording(const std::filesystem::path& file) {
    std::error_code error;
    // With the error_code overload a failed lookup returns false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    auto player = std::make_unique<ScriptedRecordedLinePlayer>(file);
    players_.emplace_back(player.get());
    return player;
}

std::unique_ptr<SpeechSynthesizer> ScriptedAudioServices::makeSynthesizer() {
    auto synthesizer = std::make_unique<ScriptedSpeechSynthesizer>(clock_, voices_);
    synthesizers_.emplace_back(synthesizer.get());
    return synthesizer;
}

}  // namespace ventaro
