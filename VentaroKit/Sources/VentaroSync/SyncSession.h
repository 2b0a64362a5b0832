#pragma once

// One exchange of history with one other device, from the first message to the last. The device
// whose user picked the other one starts it (the initiator) and sends hello with the pairing code;
// the device that was connected to (the receiver) lets its user compare the code and accept or
// decline. Then both swap manifests, send each other what the other lacks as a history file,
// import what arrives and report how many records they added. Every failure ends the session with
// a text for the user and, while the line works, tells the other device why.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "VentaroCore/UUID.h"
#include "VentaroPlatform/BackgroundQueue.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/TimerHandle.h"
#include "VentaroSync/SyncChannel.h"
#include "VentaroSync/SyncMessage.h"
#include "VentaroSync/SyncSessionState.h"

namespace ventaro {

class ModelContext;
struct HistoryManifest;

class SyncSession final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::SyncSessionState state READ state NOTIFY stateChanged)
    Q_PROPERTY(std::optional<std::string> peerName READ peerName NOTIFY peerNameChanged)

public:
    using State = SyncSessionState;

    // Payloads up to this size are decoded at once; larger ones (a history file) off the main
    // thread, so that a long history never stalls the screens.
    static constexpr std::size_t inlineDecodeLimit = 64 * 1024;

    // A receiver whose peer has not sent a whole hello by then gives the connection up, so a
    // silent peer cannot keep this device busy (and refusing everyone else) for ever.
    static constexpr double helloTimeoutSeconds = 30;
    // While syncing, a line on which nothing moves for this long is given up as lost, so a peer
    // that falls silent never leaves the session syncing for ever. Generous: the other device
    // may be reading or merging a long history meanwhile, which it does without a word.
    static constexpr double exchangeTimeoutSeconds = 120;

    // The most of the peer's name kept, in UTF-8 bytes: as many as the 63 characters of a name
    // announced on the local network take at 4 bytes each. A hello may carry a name of megabytes
    // (one character may hold any number of combining marks), which every screen would lay out.
    static constexpr std::size_t peerNameBytesLimit = 4 * 63;
    // The same for the reason a peer gives for stopping: room for any message the app sends.
    static constexpr std::size_t peerReasonBytesLimit = 1024;

    static constexpr const char* notUnderstoodMessage =
        "The other device sent something this version of the app does not understand. Update both apps.";
    static constexpr const char* outOfStepMessage = "The sync got out of step.";
    static constexpr const char* otherVersionMessage =
        "The other device has a different version of the app. Update both apps.";
    static constexpr const char* notSavedPrefix = "The records from the other device could not be saved: ";
    static constexpr const char* notReadPrefix = "The history on this device could not be read: ";
    static constexpr const char* notPreparedPrefix = "A message could not be prepared: ";
    static constexpr const char* peerStoppedPrefix = "The other device stopped the sync: ";
    static constexpr const char* connectionLostMessage = "The connection to the other device was lost.";
    static constexpr const char* cancelledMessage = "The sync was cancelled.";

    // Takes the channel for good; it is started by start(). The context and the clock must outlive
    // the session. The history sent and the history received are read, encoded, decoded and
    // merged on a worker thread through a connection of their own to the context's store; only
    // the outcome comes back to the session.
    SyncSession(std::unique_ptr<SyncChannel> channel, ModelContext& context, std::string deviceName,
                bool startsSync, std::int64_t code, Clock& clock, QObject* parent = nullptr);
    ~SyncSession() override;

    const UUID& id() const { return id_; }
    const State& state() const { return state_; }
    bool isOver() const { return state_.isOver(); }
    // The other device's name; known on the receiver once hello arrived.
    const std::optional<std::string>& peerName() const { return peerName_; }
    // A history is being built, decoded or merged off the main thread.
    bool isWorking() const { return !work_.isIdle(); }

    // Starts the channel; the initiator then sends hello.
    void start();
    // The receiving user's answer; only while approval is needed.
    void accept();
    void decline();
    // The user stops the session, telling the other device.
    void cancel();
    // The highest id the exercise builder handed out on this device: the records received never
    // take it or one below it (0, the start: none).
    void setHighestGivenExerciseID(std::int64_t id) { highestGivenExerciseID_ = id; }

signals:
    void stateChanged();
    void peerNameChanged();

private:
    void received(Bytes&& payload);
    void dispatch(std::optional<SyncMessage> message);
    void handle(const SyncMessage::Hello& hello);
    void handle(const SyncMessage::Accept&);
    void handle(const SyncMessage::Decline&);
    void handle(const HistoryManifest& manifest);
    void handle(SyncMessage::Records records);
    void imported(std::int64_t added, const std::string& error);
    void handle(const SyncMessage::Done& done);
    void handle(const SyncMessage::Failed& failed);
    void lineEnded();
    void helloTimedOut();
    void lineMoved();
    void exchangeTimedOut();

    // False when the message could not be encoded; the session has then failed.
    bool send(const SyncMessage& message);
    void sendManifest();
    void sendRecords(const HistoryManifest& peer);
    void sendPrepared(Bytes message, const std::string& readError, const std::string& prepareError);
    void failToPrepare(const std::string& error);
    void fail(const std::string& text, bool tellPeer = true);
    void finishIfDone();
    void setState(State state);

    UUID id_ = UUID::random();
    State state_;
    std::optional<std::string> peerName_;
    std::unique_ptr<SyncChannel> channel_;
    ModelContext& context_;
    std::string deviceName_;
    bool startsSync_;
    std::int64_t code_;
    std::int64_t highestGivenExerciseID_ = 0;
    bool sentRecords_ = false;
    std::optional<std::int64_t> addedHere_;
    std::optional<std::int64_t> addedThere_;
    Clock& clock_;
    TimerHandle helloTimer_;
    TimerHandle exchangeTimer_;
    BackgroundQueue work_;
    int decoding_ = 0;  // payloads on the worker, which the ones after them wait for
};

}  // namespace ventaro
