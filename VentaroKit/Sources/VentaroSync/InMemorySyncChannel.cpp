/*
 * Links two channel ends through a shared table of pointers and carries everything between them as
 * actions queued on the application's event loop. An action looks its end up only when it runs, so
 * an end may be destroyed while work for it waits. Sends, closes and breaks all go through post(),
 * and finish() reports each end's close at most once.
 */
#include "VentaroSync/InMemorySyncChannel.h"

#include <QCoreApplication>

namespace ventaro {

struct InMemorySyncChannel::Line {
    std::array<InMemorySyncChannel*, 2> ends{};
};

InMemorySyncChannel::Pair InMemorySyncChannel::pair() {
    auto line = std::make_shared<Line>();
    Pair channels{std::unique_ptr<InMemorySyncChannel>(new InMemorySyncChannel(line, 0)),
                  std::unique_ptr<InMemorySyncChannel>(new InMemorySyncChannel(line, 1))};
    line->ends = {channels.first.get(), channels.second.get()};
    return channels;
}

InMemorySyncChannel::InMemorySyncChannel(std::shared_ptr<Line> line, int side)
    : line_(std::move(line)), side_(side) {}

InMemorySyncChannel::~InMemorySyncChannel() {
    // Cleared first, so that actions still queued for this end find null and do nothing.
    line_->ends[std::size_t(side_)] = nullptr;
    // A dropped end is a cancelled connection: the other end sees the line go.
    if (!finished_) post(1 - side_, [](InMemorySyncChannel& peer) { peer.finish(std::nullopt); });
}

void InMemorySyncChannel::post(int side, std::function<void(InMemorySyncChannel&)> action) {
    // The queued lambda shares ownership of the line, so the table outlives both ends while
    // actions wait.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [line = line_, side, action = std::move(action)] {
            InMemorySyncChannel* end = line->ends[std::size_t(side)];
            if (end == nullptr) return;
            if (end->started_)
                action(*end);
            else
                end->beforeStart_.push_back(action);
        },
        Qt::QueuedConnection);
}

void InMemorySyncChannel::start() {
    if (started_) return;
    started_ = true;
    // Queued again instead of run here, so no handler is called from inside start().
    for (auto& action : std::exchange(beforeStart_, {})) {
        post(side_, std::move(action));
    }
}

void InMemorySyncChannel::send(Bytes payload) {
    if (isClosed_) return;
    SyncFrames::header(payload.size());  // refuses what a real line could not frame
    sent_.push_back(std::move(payload));
    post(1 - side_, [payload = sent_.back()](InMemorySyncChannel& peer) { peer.receive(payload); });
}

void InMemorySyncChannel::close() {
    if (isClosed_) return;
    isClosed_ = true;
    post(1 - side_, [](InMemorySyncChannel& peer) { peer.finish(std::nullopt); });
    post(side_, [](InMemorySyncChannel& self) { self.finish(std::nullopt); });
}

void InMemorySyncChannel::setReceiveLimit(std::uint32_t limit) {
    limit_ = std::min(limit, SyncFrames::maximumLength);
}

void InMemorySyncChannel::breakLine(const std::string& reason) {
    post(side_, [reason](InMemorySyncChannel& self) { self.finish(reason); });
    post(1 - side_, [reason](InMemorySyncChannel& peer) { peer.finish(reason); });
}

void InMemorySyncChannel::receive(const Bytes& payload) {
    // Tests finished_, not isClosed_: after close(), payloads still arrive until the queued finish
    // runs.
    if (finished_) return;
    if (payload.size() > limit_) {
        const SyncFrameTooLarge error(payload.size());
        // Queued before finish(), whose handler may destroy this channel.
        post(1 - side_, [](InMemorySyncChannel& peer) { peer.finish(std::nullopt); });
        finish(error.what());
        return;
    }
    if (auto handler = onMessage) handler(Bytes(payload));
}

void InMemorySyncChannel::finish(const CloseReason& reason) {
    if (finished_) return;
    finished_ = true;
    isClosed_ = true;
    // The handler is a copy, so it survives destroying the channel that held it.
    if (auto handler = onClose) handler(reason);
}

} // namespace ventaro
