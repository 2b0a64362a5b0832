// The longest time the event loop stands still while recorded lines are opened and played on the
// real sound backend (the user's window would freeze as long). Goal: under 16 ms, one frame.
// Needs an audio server; without one it reports an error and measures nothing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "VentaroAudio/AudioTestSupport.h"
#include "VentaroAudio/QtAudioServices.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/QtClock.h"

namespace {

using namespace ventaro;

// The longest time, from start on, between two runs of a 1 ms timer.
class StallMeter {
public:
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void start() {
        clock_.start();
        last_ = 0;
        timer_.start(1);
    }
    double longestMs() const { return static_cast<double>(longest_) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

void recordedLines(benchmark::State& state) {
    if (!audioServerReachable()) {
        state.SkipWithError("no audio server reachable");
        return;
    }
    QtClock clock;
    QtAudioServices services(clock);
    QTemporaryDir folder;
    const auto file = filesystemPath(folder.path()) / "hold.wav";
    std::vector<float> samples(8820);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / 44100.0));
    writeWav(file, samples, 44100);

    StallMeter meter;
    meter.start();
    for (auto _ : state) {
        std::unique_ptr<RecordedLinePlayer> player;
        bool ended = false;
        // Opened and played from inside the event loop, as a cue does.
        QTimer::singleShot(0, [&] {
            player = services.openRecording(file);
            QObject::connect(player.get(), &RecordedLinePlayer::finished, [&] { ended = true; });
            player->play();
        });
        if (!runEventsUntil([&] { return ended; }, 10000)) state.SkipWithError("a line did not end");
    }
    state.counters["longestStallMs"] = meter.longestMs();
}
BENCHMARK(recordedLines)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
