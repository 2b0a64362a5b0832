#pragma once

// Sound services for tests. Everything made here is scripted and stays reachable for the test
// while its owner keeps it (the pointers are not owning).

#include <QPointer>

#include "VentaroAudio/AudioServices.h"
#include "VentaroAudio/ScriptedAudioEngine.h"
#include "VentaroAudio/ScriptedAudioSession.h"
#include "VentaroAudio/ScriptedRecordedLinePlayer.h"
#include "VentaroAudio/ScriptedSpeechSynthesizer.h"

namespace ventaro {

class ScriptedAudioServices final : public AudioServices {
public:
    explicit ScriptedAudioServices(Clock& clock, std::vector<SpeechVoice> voices = {});

    ScriptedAudioSession& session() override { return session_; }
    std::unique_ptr<AudioEngine> makeEngine(MusicRender music) override;
    // Any existing regular file opens.
    std::unique_ptr<RecordedLinePlayer> openRecording(const std::filesystem::path& file) override;
    std::unique_ptr<SpeechSynthesizer> makeSynthesizer() override;
    std::vector<SpeechVoice> voices() override { return voices_; }

    // Engines made from now on have this rate; without a format no engine is made at all.
    void setEngineSampleRate(double sampleRate) { engineSampleRate_ = sampleRate; }
    void setOutputFormatAvailable(bool available) { formatAvailable_ = available; }

    const std::vector<ScriptedAudioEngine*>& engines() const { return engines_; }
    const std::vector<QPointer<ScriptedRecordedLinePlayer>>& players() const { return players_; }
    const std::vector<QPointer<ScriptedSpeechSynthesizer>>& synthesizers() const { return synthesizers_; }

private:
    Clock& clock_;
    std::vector<SpeechVoice> voices_;
    ScriptedAudioSession session_;
    double engineSampleRate_ = 44100.0;
    bool formatAvailable_ = true;
    std::vector<ScriptedAudioEngine*> engines_;
    std::vector<QPointer<ScriptedRecordedLinePlayer>> players_;
    std::vector<QPointer<ScriptedSpeechSynthesizer>> synthesizers_;
};

}  // namespace ventaro
