/*
 * Plays a recorded line by sending commands to a playback object on the player thread and taking
 * its end reports back. The front object keeps the volume, the playing flag and a play counter on
 * its own thread; the media player is made by the first play. Each play carries its number, and a
 * report counts only if that number is still the latest and the line has not ended yet.
 */
#include "VentaroAudio/QtRecordedLinePlayer.h"

#include <algorithm>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

// The media player and its output, made, used and deleted on the player thread.
class RecordedLinePlayback final : public QObject {
    Q_OBJECT

public:
    explicit RecordedLinePlayback(QUrl source) : source_(std::move(source)) {}

    void setVolume(float volume) {
        volume_ = volume;
        // Before the first play there is no output yet; the stored volume is applied when prepare
        // makes it.
        if (output_) output_->setVolume(volume);
    }
    void play(int play) {
        prepare();
        // Set before the player starts, so an end reported from inside its play already carries
        // this number.
        play_ = play;
        player_->play();
    }
    void stop() {
        if (player_) player_->stop();
    }

signals:
    void ended(int play, bool successfully);

private:
    void prepare() {
        // Later plays reuse the loaded player.
        if (player_) return;
        output_ = new QAudioOutput(this);
        output_->setVolume(volume_);
        player_ = new QMediaPlayer(this);
        player_->setAudioOutput(output_);
        player_->setSource(source_);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) emit ended(play_, true);
            if (status == QMediaPlayer::InvalidMedia) emit ended(play_, false);
        });
        connect(player_, &QMediaPlayer::errorOccurred, this, [this] { emit ended(play_, false); });
    }

    QUrl source_;
    QAudioOutput* output_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    float volume_ = 1.0f;
    int play_ = 0;
};

QtRecordedLinePlayer::QtRecordedLinePlayer(const std::filesystem::path& file, QThread& thread, QObject* parent)
    : RecordedLinePlayer(parent), playback_(new RecordedLinePlayback(QUrl::fromLocalFile(qtPath(file)))) {
    playback_->moveToThread(&thread);
    connect(playback_, &RecordedLinePlayback::ended, this, [this](int play, bool successfully) {
        // Reports cross threads and may arrive late: if play 1 is stopped (counter 2) and started
        // again (counter 3), an end sent for 1 is dropped.
        if (play == plays_) end(successfully);
    });
}

QtRecordedLinePlayer::~QtRecordedLinePlayer() {
    if (RecordedLinePlayback* playback = playback_.data()) {
        // Cut first, so a report can no longer reach this object while it goes away; stop and the
        // deletion then run in that order on the player thread.
        disconnect(playback, nullptr, this, nullptr);
        QMetaObject::invokeMethod(playback, &RecordedLinePlayback::stop);
        playback->deleteLater();
    }
}

void QtRecordedLinePlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (RecordedLinePlayback* playback = playback_.data())
        QMetaObject::invokeMethod(playback, [playback, volume = static_cast<float>(volume_)] { playback->setVolume(volume); });
}

void QtRecordedLinePlayer::play() {
    playing_ = true;
    const int play = ++plays_;
    if (RecordedLinePlayback* playback = playback_.data())
        QMetaObject::invokeMethod(playback, [playback, play] { playback->play(play); });
}

void QtRecordedLinePlayer::stop() {
    playing_ = false;
    // Moves the counter on, so an end already on its way from the stopped play no longer matches.
    ++plays_;
    if (RecordedLinePlayback* playback = playback_.data()) QMetaObject::invokeMethod(playback, &RecordedLinePlayback::stop);
}

void QtRecordedLinePlayer::end(bool successfully) {
    // A stopped line, or a second report of the same end, says nothing.
    if (!playing_) return;
    playing_ = false;
    emit finished(successfully);
}

}  // namespace ventaro

#include "QtRecordedLinePlayer.moc"
