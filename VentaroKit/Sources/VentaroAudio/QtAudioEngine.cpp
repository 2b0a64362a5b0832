/*
 * Plays the mix through a Qt audio sink that pulls its sound. The engine moves an Output to its
 * own thread and posts start and stop there, blocking until they have run. The started sink reads
 * from MixDevice, which renders the mix on demand. The running flag is shared by both sides:
 * Output stores it from the sink's state and isRunning loads it from the caller's thread, so it is
 * atomic.
 */
#include "VentaroAudio/QtAudioEngine.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

namespace ventaro {
namespace {

constexpr int fallbackSampleRate = 44100;

// Hands the mix to the sink, in chunks through a fixed scratch buffer so that no allocation
// happens on the audio thread and the sink's byte buffer needs no float alignment.
class MixDevice final : public QIODevice {
public:
    MixDevice(AudioMix& mix, QObject* parent) : QIODevice(parent), mix_(mix) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Whole samples only: a request of 10 bytes yields 2 samples and returns 8. A request of
        // 10000 bytes is 2500 samples, rendered as 1024, 1024 and 452.
        const qint64 frames = maxSize / qint64{sizeof(float)};
        qint64 done = 0;
        while (done < frames) {
            const auto count = static_cast<std::size_t>(
                std::min<qint64>(frames - done, static_cast<qint64>(scratch_.size())));
            mix_.render(std::span<float>(scratch_.data(), count));
            std::memcpy(data + done * qint64{sizeof(float)}, scratch_.data(), count * sizeof(float));
            done += static_cast<qint64>(count);
        }
        return done * qint64{sizeof(float)};
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    AudioMix& mix_;
    std::array<float, 1024> scratch_{};
};

int defaultSampleRate() {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    const int rate = output.isNull() ? 0 : output.preferredFormat().sampleRate();
    return rate > 0 ? rate : fallbackSampleRate;
}

}  // namespace

// The sink and its device, created, used and destroyed on the audio thread.
class QtAudioEngine::Output final : public QObject {
public:
    Output(AudioMix& mix, int sampleRate, std::atomic<bool>& running)
        : device_(new MixDevice(mix, this)), running_(running) {
        format_.setSampleRate(sampleRate);
        format_.setChannelCount(1);
        format_.setSampleFormat(QAudioFormat::Float);
    }
    ~Output() override { closeSink(); }

    bool start() {
        // A running sink is kept; one that stopped or failed is torn down and built again on the
        // current default output.
        if (sink_ && running_.load()) return true;
        closeSink();
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        // The rate was fixed at construction, so an output that cannot take mono float at that
        // rate makes start fail with no sink open.
        if (output.isNull() || !output.isFormatSupported(format_)) return false;
        sink_ = std::make_unique<QAudioSink>(output, format_);
        connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State) { update(); });
        device_->open(QIODevice::ReadOnly);
        sink_->start(device_);
        update();
        return running_.load();
    }

    void stop() { closeSink(); }

private:
    void update() {
        // Idle counts as playing, since an idle sink is still open; suspended and stopped do not.
        const bool playing = sink_ && sink_->error() == QAudio::NoError &&
                             (sink_->state() == QAudio::ActiveState || sink_->state() == QAudio::IdleState);
        running_.store(playing);
    }

    void closeSink() {
        if (sink_) {
            // Disconnected first, so the state change caused by stop does not run update on a sink
            // being taken down.
            sink_->disconnect(this);
            sink_->stop();
            sink_.reset();
        }
        device_->close();
        running_.store(false);
    }

    MixDevice* device_;  // a child, so it moves to the audio thread with its parent
    std::atomic<bool>& running_;
    QAudioFormat format_;
    std::unique_ptr<QAudioSink> sink_;
};

QtAudioEngine::QtAudioEngine(MusicRender music)
    : mix_(std::move(music)), sampleRate_(defaultSampleRate()) {
    // Made without a parent, because Qt does not move an object that has one to another thread.
    output_ = new Output(mix_, static_cast<int>(sampleRate_), running_);
    output_->moveToThread(&thread_);
    thread_.start(QThread::TimeCriticalPriority);
}

QtAudioEngine::~QtAudioEngine() {
    // The thread deletes the output, with its sink, as it finishes.
    output_->deleteLater();
    thread_.quit();
    // The output holds references to mix_ and running_, so it must be gone before the members are
    // destroyed.
    thread_.wait();
}

bool QtAudioEngine::start() {
    bool started = false;
    // Waits for the audio thread to run the call, so calling this from that thread itself would
    // deadlock.
    QMetaObject::invokeMethod(output_, [this] { return output_->start(); },
                              Qt::BlockingQueuedConnection, &started);
    return started;
}

void QtAudioEngine::stop() {
    QMetaObject::invokeMethod(output_, [this] { output_->stop(); }, Qt::BlockingQueuedConnection);
    mix_.stopTone();
}

std::optional<ToneId> QtAudioEngine::makeTone(std::span<const float> samples) {
    return mix_.makeTone(samples);
}

}  // namespace ventaro
