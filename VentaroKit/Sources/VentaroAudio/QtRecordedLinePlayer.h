#pragma once

// A recorded line played with a media player on the default audio output. Qt's media player
// loads its file synchronously (for up to seconds), so it lives on a thread of its own that the
// sound services keep for recorded lines: play returns at once and the line starts when its file
// is loaded. The player's reports come back to the main thread.

#include <filesystem>

#include <QPointer>

#include "VentaroAudio/RecordedLinePlayer.h"

class QThread;

namespace ventaro {

class RecordedLinePlayback;

class QtRecordedLinePlayer final : public RecordedLinePlayer {
public:
    // thread: where the media player lives; it must outlive this object.
    QtRecordedLinePlayer(const std::filesystem::path& file, QThread& thread, QObject* parent = nullptr);
    ~QtRecordedLinePlayer() override;

    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void play() override;
    void stop() override;
    bool isPlaying() const override { return playing_; }

private:
    void end(bool successfully);

    QPointer<RecordedLinePlayback> playback_;  // on the player thread
    double volume_ = 1.0;
    bool playing_ = false;
    int plays_ = 0;  // which play a report belongs to: one of a stopped play says nothing
};

}  // namespace ventaro
