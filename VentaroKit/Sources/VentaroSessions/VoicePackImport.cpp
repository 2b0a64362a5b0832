/*
 * Runs one library import on a worker thread and posts its steps and its end to the object's own
 * thread as queued calls. The worker uses copies taken in start(), and of the members it reads
 * just the atomic cancel flag; the others change in the queued lambdas, start() and finish().
 * Cancelling is cooperative: the progress callback throws once the flag is set, which unwinds the
 * import and leaves an outcome with neither result nor error.
 */
#include "VentaroSessions/VoicePackImport.h"

#include <exception>
#include <utility>

namespace ventaro {
namespace {

namespace fs = std::filesystem;

struct Cancelled {};

// Tenths of a percent: finer steps would only fill the main thread's queue.
std::uint64_t permille(std::uint64_t copied, std::uint64_t total) { return total == 0 ? 0 : copied / (total / 1000 + 1); }

}  // namespace

VoicePackImport::VoicePackImport(VoiceLibrary library, QObject* parent)
    : QObject(parent), library_(std::move(library)) {}

VoicePackImport::~VoicePackImport() {
    cancelled_ = true;
    // What the worker posts meanwhile goes with this object.
    if (worker_.joinable()) worker_.join();
}

bool VoicePackImport::start(const fs::path& source) {
    if (running_) return false;
    if (worker_.joinable()) worker_.join();  // its end has come back already
    running_ = true;
    cancelled_ = false;
    voice_ = VoiceLibrary::voiceName(source);
    copied_ = 0;
    total_ = 0;
    outcome_.reset();
    worker_ = std::thread([this, source, library = library_, voice = voice_]() mutable {
        Outcome outcome{.voice = voice, .result = std::nullopt, .error = {}};
        std::optional<std::uint64_t> told;
        const auto progress = [&](std::uint64_t copied, std::uint64_t total) {
            if (cancelled_) throw Cancelled();
            // The last step passes even if its permille was told already, so that copied reaches
            // total: of 3145737 bytes the divisor is 3146 and the highest permille 999.
            if (told == permille(copied, total) && copied != total) return;
            told = permille(copied, total);
            QMetaObject::invokeMethod(
                this, [this, copied, total] {
                    copied_ = copied;
                    total_ = total;
                    emit progressed();
                },
                Qt::QueuedConnection);
        };
        try {
            outcome.result = library.importVoice(source, std::nullopt, progress);
        } catch (const Cancelled&) {
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        QMetaObject::invokeMethod(
            this, [this, outcome = std::move(outcome)]() mutable { finish(std::move(outcome)); },
            Qt::QueuedConnection);
    });
    return true;
}

void VoicePackImport::cancel() {
    if (running_) cancelled_ = true;
}

void VoicePackImport::finish(Outcome outcome) {
    // This call is the worker's last act, so the join is short. State is settled before finished()
    // goes out, so a slot may call start() again.
    worker_.join();
    running_ = false;
    outcome_ = std::move(outcome);
    emit finished();
}

}  // namespace ventaro
