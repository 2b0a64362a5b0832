#include "VentaroAudio/QtRecordedLinePlayer.h"

#include <algorithm>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

QtRecordedLinePlayer::QtRecordedLinePlayer(const std::filesystem::path& file, QObject* parent)
    : RecordedLinePlayer(parent), output_(new QAudioOutput(this)), player_(new QMediaPlayer(this)) {
    player_->setAudioOutput(output_);
    player_->setSource(QUrl::fromLocalFile(qtPath(file)));
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) end(true);
        if (status == QMediaPlayer::InvalidMedia) end(false);
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { end(false); });
}

void QtRecordedLinePlayer::setVolume(double volume) {
    output_->setVolume(static_cast<float>(std::clamp(volume, 0.0, 1.0)));
}

double QtRecordedLinePlayer::volume() const { return output_->volume(); }

void QtRecordedLinePlayer::play() {
    playing_ = true;
    player_->play();
}

void QtRecordedLinePlayer::stop() {
    playing_ = false;
    player_->stop();
}

void QtRecordedLinePlayer::end(bool successfully) {
    // A stopped line, or a second report of the same end, says nothing.
    if (!playing_) return;
    playing_ = false;
    emit finished(successfully);
}

}  // namespace ventaro
