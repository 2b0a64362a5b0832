#pragma once

// The platform's sound services as session audio meets them: the shared audio session, and makers
// of engines, recorded-line players and speech synthesisers. QtAudioServices is the app's;
// ScriptedAudioServices hands out scripted ones and keeps them for the test to drive.

#include <filesystem>
#include <memory>
#include <vector>

#include "VentaroAudio/AudioEngine.h"
#include "VentaroAudio/AudioSession.h"
#include "VentaroAudio/RecordedLinePlayer.h"
#include "VentaroAudio/SpeechSynthesizer.h"

namespace ventaro {

class AudioServices {
public:
    virtual ~AudioServices() = default;

    virtual AudioSession& session() = 0;
    // Null when no output format can be had: no music and no tones then.
    virtual std::unique_ptr<AudioEngine> makeEngine(MusicRender music) = 0;
    // Null when the file cannot be opened.
    virtual std::unique_ptr<RecordedLinePlayer> openRecording(const std::filesystem::path& file) = 0;
    virtual std::unique_ptr<SpeechSynthesizer> makeSynthesizer() = 0;
    // Every voice the speech engine has, of every language.
    virtual std::vector<SpeechVoice> voices() = 0;
};

}  // namespace ventaro
