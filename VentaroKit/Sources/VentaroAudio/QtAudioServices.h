#pragma once

// Sound on Qt Multimedia and Qt TextToSpeech. Used on the main thread.

#include <QThread>

#include "VentaroAudio/AudioServices.h"
#include "VentaroAudio/QtAudioSession.h"

namespace ventaro {

class QtAudioServices final : public AudioServices {
public:
    explicit QtAudioServices(Clock& clock);
    ~QtAudioServices() override;

    AudioSession& session() override { return session_; }
    std::unique_ptr<AudioEngine> makeEngine(MusicRender music) override;
    std::unique_ptr<RecordedLinePlayer> openRecording(const std::filesystem::path& file) override;
    std::unique_ptr<SpeechSynthesizer> makeSynthesizer() override;
    // Those of the process's one speech engine, listed when it was made.
    std::vector<SpeechVoice> voices() override;

private:
    Clock& clock_;
    QtAudioSession session_;
    QThread recordings_;  // where recorded lines load and play; started on first use
};

}  // namespace ventaro
