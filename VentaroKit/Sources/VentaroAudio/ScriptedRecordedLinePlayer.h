#pragma once

// A recorded-line player for tests: it plays until the test finishes it.

#include <filesystem>
#include <utility>

#include "VentaroAudio/RecordedLinePlayer.h"

namespace ventaro {

class ScriptedRecordedLinePlayer final : public RecordedLinePlayer {
public:
    explicit ScriptedRecordedLinePlayer(std::filesystem::path file, QObject* parent = nullptr)
        : RecordedLinePlayer(parent), file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }

    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }
    void play() override { playing_ = true; }
    void stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }

    // The line reaches its end (or fails): reported only while playing.
    void finish(bool successfully = true) {
        if (!playing_) return;
        playing_ = false;
        emit finished(successfully);
    }

private:
    std::filesystem::path file_;
    double volume_ = 1.0;
    bool playing_ = false;
};

}  // namespace ventaro
