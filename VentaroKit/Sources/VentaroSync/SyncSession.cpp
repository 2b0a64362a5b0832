#include "VentaroSync/SyncSession.h"

#include <string_view>
#include <utility>
#include <variant>

#include "VentaroPlatform/WeakCallback.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/HistoryManifest.h"
#include "VentaroStorage/ModelContext.h"

namespace ventaro {

SyncSession::SyncSession(std::unique_ptr<SyncChannel> channel, ModelContext& context,
                         std::string deviceName, bool startsSync, std::int64_t code, Clock& clock,
                         QObject* parent)
    : QObject(parent),
      state_(startsSync ? State::waitingForApproval(code) : State(State::Kind::connecting)),
      channel_(std::move(channel)),
      context_(context),
      deviceName_(std::move(deviceName)),
      startsSync_(startsSync),
      code_(code),
      clock_(clock) {
    channel_->onMessage = weakCallback(this, &SyncSession::received);
    channel_->onClose = weakCallback(this, [](SyncSession& session, const SyncChannel::CloseReason&) {
        session.lineEnded();
    });
}

SyncSession::~SyncSession() {
    // The channel may report its end while it goes; nobody is left to hear it.
    channel_->onMessage = nullptr;
    channel_->onClose = nullptr;
}

void SyncSession::start() {
    channel_->start();
    if (startsSync_) {
        send(SyncMessage{SyncMessage::Hello{SyncMessage::protocolVersion, deviceName_, code_}});
    } else if (state_.kind == State::Kind::connecting) {
        helloTimer_ = clock_.scheduleOnce(helloTimeoutSeconds, weakCallback(this, &SyncSession::helloTimedOut));
    }
}

void SyncSession::accept() {
    if (state_.kind != State::Kind::approvalNeeded) return;
    setState(State::Kind::syncing);
    // The user vouched for the other device: its history file may now be as large as any.
    channel_->setReceiveLimit(SyncFrames::maximumLength);
    if (!send(SyncMessage{SyncMessage::Accept{}})) return;
    sendManifest();
}

void SyncSession::decline() {
    if (state_.kind != State::Kind::approvalNeeded) return;
    setState(State::Kind::declined);
    send(SyncMessage{SyncMessage::Decline{}});
    channel_->close();
}

void SyncSession::cancel() {
    fail(cancelledMessage);
}

void SyncSession::received(const Bytes& payload) {
    if (isOver()) return;
    std::optional<SyncMessage> message;
    try {
        message = SyncMessage::decode(payload);
    } catch (const std::exception&) {
        fail(notUnderstoodMessage);
        return;
    }
    std::visit([this](const auto& value) { handle(value); }, message->value);
    if (!std::holds_alternative<SyncMessage::Failed>(message->value)) finishIfDone();
}

void SyncSession::handle(const SyncMessage::Hello& hello) {
    if (startsSync_ || state_.kind != State::Kind::connecting) {
        fail(outOfStepMessage);
        return;
    }
    if (hello.protocolVersion != SyncMessage::protocolVersion) {
        fail(otherVersionMessage);
        return;
    }
    peerName_ = hello.deviceName;
    emit peerNameChanged();
    code_ = hello.code;
    setState(State::approvalNeeded(hello.deviceName, hello.code));
}

void SyncSession::handle(const SyncMessage::Accept&) {
    if (!startsSync_ || state_.kind != State::Kind::waitingForApproval) {
        fail(outOfStepMessage);
        return;
    }
    setState(State::Kind::syncing);
}

void SyncSession::handle(const SyncMessage::Decline&) {
    setState(State::Kind::declined);
    channel_->close();
}

void SyncSession::handle(const HistoryManifest& manifest) {
    if (state_.kind != State::Kind::syncing) {
        fail(outOfStepMessage);
        return;
    }
    if (startsSync_) {
        sendManifest();
        if (isOver()) return;
    }
    sendRecords(manifest);
}

void SyncSession::handle(const SyncMessage::Records& records) {
    // Only a session its own user agreed to (the receiver's accept, the initiator's pick) imports.
    if (state_.kind != State::Kind::syncing) {
        fail(outOfStepMessage);
        return;
    }
    std::int64_t added = 0;
    try {
        const std::string_view file(reinterpret_cast<const char*>(records.historyFile.data()),
                                    records.historyFile.size());
        added = HistoryArchive::decode(file).importRecords(context_).added();
    } catch (const std::exception& error) {
        fail(notSavedPrefix + std::string(error.what()));
        return;
    }
    addedHere_ = added;
    send(SyncMessage{SyncMessage::Done{added}});
}

void SyncSession::handle(const SyncMessage::Done& done) {
    addedThere_ = done.added;
}

void SyncSession::handle(const SyncMessage::Failed& failed) {
    setState(State::failed(peerStoppedPrefix + failed.reason));
    channel_->close();
}

void SyncSession::lineEnded() {
    if (isOver()) return;
    setState(State::failed(connectionLostMessage));
}

void SyncSession::helloTimedOut() {
    if (state_.kind != State::Kind::connecting) return;
    fail(connectionLostMessage, false);
}

bool SyncSession::send(const SyncMessage& message) {
    Bytes bytes;
    try {
        bytes = message.encode();
        channel_->send(bytes);
    } catch (const std::exception& error) {
        if (!isOver()) setState(State::failed(notPreparedPrefix + std::string(error.what())));
        channel_->close();
        return false;
    }
    return true;
}

void SyncSession::sendManifest() {
    HistoryManifest manifest;
    try {
        manifest = HistoryManifest::snapshot(context_);
    } catch (const std::exception& error) {
        fail(notReadPrefix + std::string(error.what()));
        return;
    }
    send(SyncMessage{std::move(manifest)});
}

void SyncSession::sendRecords(const HistoryManifest& peer) {
    SyncMessage::Records records;
    try {
        // Pending changes are saved first, so that the snapshot holds them.
        context_.save();
        const std::string file = HistoryArchive::snapshot(context_, clock_.now()).missing(peer).encoded();
        records.historyFile.assign(file.begin(), file.end());
    } catch (const std::exception& error) {
        fail(notReadPrefix + std::string(error.what()));
        return;
    }
    if (!send(SyncMessage{std::move(records)})) return;
    sentRecords_ = true;
}

void SyncSession::fail(const std::string& text, bool tellPeer) {
    if (isOver()) return;
    setState(State::failed(text));
    if (tellPeer) send(SyncMessage{SyncMessage::Failed{text}});
    channel_->close();
}

void SyncSession::finishIfDone() {
    if (state_.kind != State::Kind::syncing || !sentRecords_ || !addedHere_ || !addedThere_) return;
    setState(State::finished(*addedHere_, *addedThere_));
    channel_->close();
}

void SyncSession::setState(State state) {
    if (state.kind != State::Kind::connecting) helloTimer_.cancel();
    if (state_ == state) return;
    state_ = std::move(state);
    emit stateChanged();
}

}  // namespace ventaro
