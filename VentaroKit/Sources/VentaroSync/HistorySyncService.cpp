#include "VentaroSync/HistorySyncService.h"

#include <algorithm>
#include <utility>

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"
#include "VentaroSync/EndpointSyncChannel.h"
#include "VentaroSync/NetworkSyncChannel.h"

namespace ventaro {

HistorySyncService::HistorySyncService(ModelContext& context, std::string deviceName, ServiceDiscovery& discovery,
                                       Clock& clock, std::optional<QHostAddress> listenAddress, QObject* parent)
    : QObject(parent),
      context_(context),
      deviceName_(std::move(deviceName)),
      discovery_(discovery),
      clock_(clock),
      listenAddress_(listenAddress                          ? *listenAddress
                     : discovery.listenHost().empty() ? QHostAddress(QHostAddress::Any)
                                                      : QHostAddress(QString::fromStdString(discovery.listenHost()))) {}

HistorySyncService::~HistorySyncService() = default;

QHostAddress HistorySyncService::listeningAddress() const {
    return listener_ ? listener_->serverAddress() : QHostAddress();
}

void HistorySyncService::start() {
    if (listener_) return;
    setProblem(std::nullopt);

    auto listener = std::make_unique<QTcpServer>();
    if (!listener->listen(listenAddress_, 0)) {
        // This device can still start syncs; it only cannot be found.
        setProblem(cannotAcceptPrefix + listener->errorString().toStdString());
    } else {
        connect(listener.get(), &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = listener_->nextPendingConnection()) incoming(socket);
        });
        connect(listener.get(), &QTcpServer::acceptError, this,
                [this] { setProblem(describe(listener_->errorString().toStdString())); });
        registration_ = discovery_.registerService(
            deviceName_, serviceType, listener->serverPort(),
            {weakCallback(this, &HistorySyncService::registered),
             weakCallback(this, [](HistorySyncService& service, const std::string& error) {
                 service.setProblem(describe(error));
             })});
        listener_ = std::move(listener);
    }

    setLooking(true);
    browser_ = discovery_.browse(
        serviceType, {weakCallback(this, &HistorySyncService::update),
                      weakCallback(this,
                                   [](HistorySyncService& service) {
                                       service.setProblem(std::nullopt);
                                       service.setLooking(true);
                                   }),
                      weakCallback(this, [](HistorySyncService& service, const std::string& error) {
                          service.setProblem(describe(error));
                          service.setLooking(false);
                      })});
}

void HistorySyncService::stop() {
    if (isBusy()) session_->cancel();
    dropArriving();
    registration_.reset();
    listener_.reset();
    browser_.reset();
    setLooking(false);
    peers_.clear();
    emit peersChanged();
}

void HistorySyncService::sync(const Peer& peer) {
    if (isBusy()) return;
    SyncSession* session = newSession(std::make_unique<EndpointSyncChannel>(discovery_, peer.endpoint), true);
    makeCurrent(session);
    session->start();
}

void HistorySyncService::clearSession() {
    if (session_ == nullptr || !session_->isOver()) return;
    // The session may be what called in here: it goes once its work is done.
    std::exchange(session_, nullptr)->deleteLater();
    emit sessionChanged();
}

void HistorySyncService::incoming(QTcpSocket* socket) {
    if (isBusy()) {
        // Refused without a word; the running session goes on undisturbed.
        socket->abort();
        delete socket;
        return;
    }
    // A device that means to sync says hello at once; one that has waited longest without it
    // makes room, so neither a few silent connections nor one that keeps reconnecting block sync.
    if (arriving_.size() >= maxArriving) leaveArriving(arriving_.front());
    SyncSession* session = newSession(NetworkSyncChannel::accepted(socket), false);
    arriving_.push_back(session);
    connect(session, &SyncSession::stateChanged, this, [this, session] { arrivingChanged(session); });
    session->start();
}

// An arriving session leaves the waiting room once it has said hello (it becomes the current one
// unless another runs by then) or once it is over without a word.
void HistorySyncService::arrivingChanged(SyncSession* session) {
    const auto found = std::find(arriving_.begin(), arriving_.end(), session);
    if (found == arriving_.end()) return;
    const bool greeted = session->state().kind == SyncSessionState::Kind::approvalNeeded;
    if (!greeted && !session->isOver()) return;
    if (greeted && !isBusy()) {
        arriving_.erase(found);
        disconnect(session, &SyncSession::stateChanged, this, nullptr);
        makeCurrent(session);
        return;
    }
    leaveArriving(session);
}

void HistorySyncService::dropArriving() {
    while (!arriving_.empty()) leaveArriving(arriving_.front());
}

// Silently: the connection closes with the session, which may be what called in here and so goes
// once its work is done.
void HistorySyncService::leaveArriving(SyncSession* session) {
    std::erase(arriving_, session);
    disconnect(session, &SyncSession::stateChanged, this, nullptr);
    session->deleteLater();
}

SyncSession* HistorySyncService::newSession(std::unique_ptr<SyncChannel> channel, bool startsSync) {
    auto* session = new SyncSession(std::move(channel), context_, deviceName_, startsSync, pairingCode(), clock_, this);
    session->setHighestGivenExerciseID(highestGivenExerciseID_);
    return session;
}

void HistorySyncService::makeCurrent(SyncSession* session) {
    if (SyncSession* over = std::exchange(session_, session)) over->deleteLater();
    emit sessionChanged();
}

void HistorySyncService::update(const std::vector<ServiceDiscovery::Endpoint>& endpoints) {
    std::vector<Peer> peers;
    for (const auto& endpoint : endpoints) peers.push_back({endpoint.name, endpoint});
    std::stable_sort(peers.begin(), peers.end(), [](const Peer& a, const Peer& b) { return a.name < b.name; });
    allPeers_ = std::move(peers);
    filterPeers();
}

void HistorySyncService::registered(const std::string& name) {
    ownName_ = name;
    filterPeers();
}

void HistorySyncService::filterPeers() {
    // Until the announcement is confirmed this device may briefly list itself.
    peers_.clear();
    std::copy_if(allPeers_.begin(), allPeers_.end(), std::back_inserter(peers_),
                 [this](const Peer& peer) { return peer.name != ownName_; });
    emit peersChanged();
}

void HistorySyncService::setProblem(std::optional<std::string> problem) {
    assignIfChanged(problem_, std::move(problem), this, &HistorySyncService::problemChanged);
}

void HistorySyncService::setLooking(bool looking) {
    assignIfChanged(isLooking_, looking, this, &HistorySyncService::lookingChanged);
}

std::string HistorySyncService::describe(const std::string& error) {
    return networkUnavailablePrefix + error;
}

std::int64_t HistorySyncService::pairingCode() {
    return 1000 + std::int64_t(QRandomGenerator::system()->bounded(9000));
}

}  // namespace ventaro
