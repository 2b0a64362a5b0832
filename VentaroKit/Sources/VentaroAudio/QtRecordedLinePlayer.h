#pragma once

// A recorded line played with a media player on the default audio output.

#include <filesystem>

#include "VentaroAudio/RecordedLinePlayer.h"

class QAudioOutput;
class QMediaPlayer;

namespace ventaro {

class QtRecordedLinePlayer final : public RecordedLinePlayer {
public:
    explicit QtRecordedLinePlayer(const std::filesystem::path& file, QObject* parent = nullptr);

    void setVolume(double volume) override;
    double volume() const override;
    void play() override;
    void stop() override;
    bool isPlaying() const override { return playing_; }

private:
    void end(bool successfully);

    QAudioOutput* output_;
    QMediaPlayer* player_;
    bool playing_ = false;
};

}  // namespace ventaro
