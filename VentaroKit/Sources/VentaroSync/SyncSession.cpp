/*
 * Runs one sync as a state machine over a channel. The initiator says hello; the receiver's user
 * approves, and accept and a manifest go back. The initiator answers with its own manifest, and
 * each side sends the records the other's manifest lacks, imports what it gets and reports the
 * count with done. A session finishes once its records are sent and both counts are known. History
 * work runs on work_ and comes back through continuations, which must expect that the session has
 * ended meanwhile.
 */
#include "VentaroSync/SyncSession.h"

#include <memory>
#include <string_view>
#include <utility>
#include <variant>

#include "VentaroCore/UnicodeText.h"
#include "VentaroPlatform/WeakCallback.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/HistoryManifest.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/SaveAnnouncement.h"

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
    // The reason is dropped, as the user sees the same text however the line was lost.
    channel_->onClose = weakCallback(this, [](SyncSession& session, const SyncChannel::CloseReason&) {
        session.lineEnded();
    });
    channel_->onActivity = weakCallback(this, &SyncSession::lineMoved);
}

SyncSession::~SyncSession() {
    // The channel may report its end while it goes; nobody is left to hear it.
    channel_->onMessage = nullptr;
    channel_->onClose = nullptr;
    channel_->onActivity = nullptr;
}

void SyncSession::start() {
    channel_->start();
    if (startsSync_) {
        send(SyncMessage{SyncMessage::Hello{SyncMessage::protocolVersion, deviceName_, code_}});
    } else if (state_.kind == State::Kind::connecting) {
        // Only the receiver has a time limit here. The initiator is waiting for a person to
        // answer, and that may take long.
        helloTimer_ = clock_.scheduleOnce(helloTimeoutSeconds, weakCallback(this, &SyncSession::helloTimedOut));
    }
}

void SyncSession::accept() {
    // A repeated accept, or one after the line was lost, does nothing.
    if (state_.kind != State::Kind::approvalNeeded) return;
    setState(State::Kind::syncing);
    // The user vouched for the other device: its history file may now be as large as any.
    channel_->setReceiveLimit(SyncFrames::maximumLength);
    // Accept has to go before the manifest, because the initiator refuses a manifest until accept
    // has moved it to syncing.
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

namespace {
std::optional<SyncMessage> decodeMessage(const Bytes& payload) {
    try {
        return SyncMessage::decode(payload);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

void SyncSession::received(Bytes&& payload) {
    if (isOver()) return;
    lineMoved();
    // A small payload may be decoded at once only if no earlier one is still in work_. Otherwise a
    // short done that follows large records would overtake them.
    if (payload.size() <= inlineDecodeLimit && decoding_ == 0) {
        dispatch(decodeMessage(payload));
        return;
    }
    ++decoding_;
    work_.run([this, payload = std::move(payload)]() -> BackgroundQueue::Continuation {
        // The capture is filled while the job runs, so the parsing is done there and the
        // continuation only passes the result on.
        return [this, message = decodeMessage(payload)]() mutable {
            --decoding_;
            dispatch(std::move(message));
        };
    });
}

void SyncSession::dispatch(std::optional<SyncMessage> message) {
    if (isOver()) return;
    if (!message) {
        fail(notUnderstoodMessage);
        return;
    }
    const bool stops = std::holds_alternative<SyncMessage::Failed>(message->value);
    std::visit([this](auto&& value) { handle(std::move(value)); }, std::move(message->value));
    // A done may be the last thing that was missing, so the end is checked after each message that
    // does not stop the session.
    if (!stops) finishIfDone();
}

void SyncSession::handle(const SyncMessage::Hello& hello) {
    // This also refuses a second hello, since the first one has moved the state to approvalNeeded.
    if (startsSync_ || state_.kind != State::Kind::connecting) {
        fail(outOfStepMessage);
        return;
    }
    if (hello.protocolVersion != SyncMessage::protocolVersion) {
        fail(otherVersionMessage);
        return;
    }
    // The name is the peer's own text, so it is cut to a byte limit before it is kept and shown.
    const std::string name = unicodeText::namePrefix(hello.deviceName, hello.deviceName.size(), peerNameBytesLimit);
    peerName_ = name;
    emit peerNameChanged();
    code_ = hello.code;
    setState(State::approvalNeeded(name, hello.code));
}

void SyncSession::handle(const SyncMessage::Accept&) {
    if (!startsSync_ || state_.kind != State::Kind::waitingForApproval) {
        fail(outOfStepMessage);
        return;
    }
    // Nothing is sent yet; the receiver's manifest follows, and the answer to that starts this
    // side's part.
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
    // The initiator's manifest goes ahead of its records, because the receiver cannot choose its
    // records without it. Sending it may fail and end the session, hence the check.
    if (startsSync_) {
        sendManifest();
        if (isOver()) return;
    }
    sendRecords(manifest);
}

void SyncSession::handle(SyncMessage::Records records) {
    // Only a session its own user agreed to (the receiver's accept, the initiator's pick) imports.
    if (state_.kind != State::Kind::syncing) {
        fail(outOfStepMessage);
        return;
    }
    std::shared_ptr<ModelContext> background;
    try {
        background = context_.backgroundContext();
    } catch (const std::exception& error) {
        fail(notSavedPrefix + std::string(error.what()));
        return;
    }
    // The job works on its own copies and the background context; the session is needed only in
    // the continuation.
    work_.run([this, background, file = std::move(records.historyFile),
               highest = highestGivenExerciseID_]() -> BackgroundQueue::Continuation {
        std::int64_t added = 0;
        std::string error;
        try {
            const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
            added = HistoryArchive::decode(bytes).importRecords(*background, highest).added();
        } catch (const std::exception& failure) {
            // Errors travel as text, and an empty text means success.
            error = failure.what();
        }
        // The records are in whatever becomes of the session, so the screens hear of them even
        // when it is gone by then.
        if (added > 0) announceSaveOnMainThread(background);
        return [this, added, error] { imported(added, error); };
    });
}

void SyncSession::imported(std::int64_t added, const std::string& error) {
    if (isOver()) return;
    if (!error.empty()) {
        fail(notSavedPrefix + error);
        return;
    }
    // Zero is a result too: the optional tells "nothing new" from "not imported yet".
    addedHere_ = added;
    // The check in dispatch ran when the import was only queued, so the end has to be checked
    // again here.
    if (send(SyncMessage{SyncMessage::Done{added}})) finishIfDone();
}

void SyncSession::handle(const SyncMessage::Done& done) {
    addedThere_ = done.added;
}

void SyncSession::handle(const SyncMessage::Failed& failed) {
    // This does not go through fail(), which would send a failed message back to a peer that has
    // already stopped.
    setState(State::failed(peerStoppedPrefix +
                           unicodeText::graphemePrefix(failed.reason, failed.reason.size(), peerReasonBytesLimit)));
    channel_->close();
}

void SyncSession::lineEnded() {
    // A close this session asked for is reported here as well, and must not turn a finished or
    // declined sync into a lost connection.
    if (isOver()) return;
    setState(State::failed(connectionLostMessage));
}

void SyncSession::helloTimedOut() {
    if (state_.kind != State::Kind::connecting) return;
    // The peer has not said a word, so the line is closed without a failed message.
    fail(connectionLostMessage, false);
}

void SyncSession::lineMoved() {
    if (state_.kind != State::Kind::syncing) return;
    // Each movement replaces the timer, so the limit measures silence and not the length of the
    // exchange.
    exchangeTimer_ = clock_.scheduleOnce(exchangeTimeoutSeconds, weakCallback(this, &SyncSession::exchangeTimedOut));
}

void SyncSession::exchangeTimedOut() {
    if (state_.kind != State::Kind::syncing) return;
    // Silent because this device is still at its own history: the other waits for it.
    if (isWorking()) {
        lineMoved();
        return;
    }
    fail(connectionLostMessage, false);
}

// After false the session is over and the channel is closing, so callers must send nothing more.
bool SyncSession::send(const SyncMessage& message) {
    Bytes bytes;
    try {
        bytes = message.encode();
        channel_->send(std::move(bytes));
    } catch (const std::exception& error) {
        failToPrepare(error.what());
        return false;
    }
    return true;
}

void SyncSession::failToPrepare(const std::string& error) {
    // fail() sends its message after setting its own text; if that send breaks too, the first text
    // stays.
    if (!isOver()) setState(State::failed(notPreparedPrefix + error));
    channel_->close();
}

void SyncSession::sendManifest() {
    HistoryManifest manifest;
    try {
        manifest = HistoryManifest::snapshot(context_);
    } catch (const std::exception& error) {
        fail(notReadPrefix + std::string(error.what()));
        return;
    }
    // The result is not passed on; a caller with more to do asks isOver().
    send(SyncMessage{std::move(manifest)});
}

void SyncSession::sendRecords(const HistoryManifest& peer) {
    std::shared_ptr<ModelContext> background;
    try {
        // Pending changes are saved first, so that the snapshot holds them.
        context_.save();
        background = context_.backgroundContext();
    } catch (const std::exception& error) {
        fail(notReadPrefix + std::string(error.what()));
        return;
    }
    // The peer's manifest and the time are copied into the job, so a later change cannot reach it.
    work_.run([this, background, peer, now = clock_.now()]() -> BackgroundQueue::Continuation {
        std::string file;
        std::string readError;
        try {
            file = HistoryArchive::snapshot(*background, now).missing(peer).encoded();
        } catch (const std::exception& error) {
            readError = error.what();
        }
        Bytes message;
        std::string prepareError;
        // Reading and encoding are caught apart because the user gets a different text for each.
        if (readError.empty()) {
            try {
                message = SyncMessage{SyncMessage::Records{Bytes(file.begin(), file.end())}}.encode();
            } catch (const std::exception& error) {
                prepareError = error.what();
            }
        }
        return [this, message = std::move(message), readError, prepareError]() mutable {
            sendPrepared(std::move(message), readError, prepareError);
        };
    });
}

void SyncSession::sendPrepared(Bytes message, const std::string& readError, const std::string& prepareError) {
    if (isOver()) return;
    if (!readError.empty()) {
        fail(notReadPrefix + readError);
        return;
    }
    if (!prepareError.empty()) {
        failToPrepare(prepareError);
        return;
    }
    try {
        channel_->send(std::move(message));
    } catch (const std::exception& error) {
        failToPrepare(error.what());
        return;
    }
    // Sent means handed to the channel. That the records arrived is known only from the peer's
    // done.
    sentRecords_ = true;
    finishIfDone();
}

void SyncSession::fail(const std::string& text, bool tellPeer) {
    // The first ending wins: a cancel after a finish changes nothing and sends nothing.
    if (isOver()) return;
    setState(State::failed(text));
    if (tellPeer) send(SyncMessage{SyncMessage::Failed{text}});
    channel_->close();
}

void SyncSession::finishIfDone() {
    // The three parts come in no fixed order. With records sent and 3 added here, the session
    // still waits until the peer reports its count, even if that is 0.
    if (state_.kind != State::Kind::syncing || !sentRecords_ || !addedHere_ || !addedThere_) return;
    setState(State::finished(*addedHere_, *addedThere_));
    // Closing lets what was sent go out first, so a done sent just before is not cut off.
    channel_->close();
}

void SyncSession::setState(State state) {
    // Each timer belongs to one state and is stopped on leaving it, before listeners hear of the
    // change.
    if (state.kind != State::Kind::connecting) helloTimer_.cancel();
    if (state.kind != State::Kind::syncing) exchangeTimer_.cancel();
    if (state_ == state) return;
    state_ = std::move(state);
    lineMoved();  // the exchange's time starts as it begins
    // Comes last because a listener may call accept(), decline() or cancel() at once, and these go
    // by the new state.
    emit stateChanged();
}

}  // namespace ventaro
