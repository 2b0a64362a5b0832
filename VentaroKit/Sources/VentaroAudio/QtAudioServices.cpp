/*
 * Hands out the Qt engines, line players and synthesisers, a new one for each call. Recorded lines
 * share one thread, started when the first readable file is opened.
 */
#include "VentaroAudio/QtAudioServices.h"

#include <fstream>

#include "VentaroAudio/QtAudioEngine.h"
#include "VentaroAudio/QtRecordedLinePlayer.h"
#include "VentaroAudio/QtSpeechEngine.h"
#include "VentaroAudio/QtSpeechSynthesizer.h"

namespace ventaro {

QtAudioServices::QtAudioServices(Clock& clock) : clock_(clock) {
    recordings_.setObjectName(QStringLiteral("Recorded lines"));
}

QtAudioServices::~QtAudioServices() {
    recordings_.quit();
    // A QThread must have finished before it is destroyed; for one never started, this returns at
    // once.
    recordings_.wait();
}

std::unique_ptr<AudioEngine> QtAudioServices::makeEngine(MusicRender music) {
    return std::make_unique<QtAudioEngine>(std::move(music));
}

std::unique_ptr<RecordedLinePlayer> QtAudioServices::openRecording(const std::filesystem::path& file) {
    std::error_code error;
    // The trial open only shows that the file can be read; whether it holds playable sound comes
    // out later, through the player's finished signal.
    if (!std::filesystem::is_regular_file(file, error) || !std::ifstream(file, std::ios::binary).is_open())
        return nullptr;
    if (!recordings_.isRunning()) recordings_.start();
    return std::make_unique<QtRecordedLinePlayer>(file, recordings_);
}

std::unique_ptr<SpeechSynthesizer> QtAudioServices::makeSynthesizer() {
    return std::make_unique<QtSpeechSynthesizer>(clock_);
}

std::vector<SpeechVoice> QtAudioServices::voices() { return QtSpeechEngine::shared().voices(); }

}  // namespace ventaro
