#pragma once

// One voice pack import at a time, off the main thread: a recording of gigabytes takes seconds to
// copy, and a slow stick or network folder makes any pack slow. The import runs on a worker thread
// of its own; how far its copy got and how it ended come back to the main thread as queued calls,
// and all of this object's state lives there. Cancelling, or destroying the object as the app
// quits, stops the copy between pieces and leaves the packs as they were; what a killed app left
// is cleared at the next start. Main thread only.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <QObject>

#include "VentaroSessions/VoiceLibrary.h"

namespace ventaro {

class VoicePackImport final : public QObject {
    Q_OBJECT

public:
    struct Outcome {
        std::string voice;
        std::optional<VoiceLibrary::ImportResult> result;  // absent when it failed or was cancelled
        std::string error;                                 // why it failed, as a sentence
        bool cancelled() const { return !result && error.empty(); }
    };

    explicit VoicePackImport(VoiceLibrary library, QObject* parent = nullptr);
    // Stops a running copy and waits for its worker.
    ~VoicePackImport() override;

    // Starts importing the folder as a pack named after it; false while another import runs.
    bool start(const std::filesystem::path& source);
    // Stops the copy at its next piece: the import ends cancelled (unless its copy was whole).
    void cancel();

    bool isRunning() const { return running_; }
    // The pack the running (or last) import makes.
    const std::string& voice() const { return voice_; }
    // The bytes copied so far, and of all the recordings; both 0 until the folder is read.
    std::uint64_t copied() const { return copied_; }
    std::uint64_t total() const { return total_; }
    // How the last import ended, handed out once.
    std::optional<Outcome> takeOutcome() { return std::exchange(outcome_, std::nullopt); }

signals:
    void progressed();
    void finished();

private:
    void finish(Outcome outcome);

    VoiceLibrary library_;
    std::thread worker_;
    std::atomic<bool> cancelled_ = false;
    bool running_ = false;
    std::string voice_;
    std::uint64_t copied_ = 0;
    std::uint64_t total_ = 0;
    std::optional<Outcome> outcome_;
};

}  // namespace ventaro
