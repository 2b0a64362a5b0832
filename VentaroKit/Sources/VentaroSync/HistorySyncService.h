#pragma once

// Makes this device visible to the other devices on the local network that run the app, lists
// the devices it sees, and holds the one current sync session: the one its user started by
// picking a device, or the one another device started by connecting. The sync screen creates one
// service while it is shown.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QHostAddress>
#include <QObject>

#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/ServiceDiscovery.h"
#include "VentaroSync/SyncSession.h"

class QTcpServer;
class QTcpSocket;

namespace ventaro {

class ModelContext;

// A device to offer: its announced name (made unique by the network if needed) and where to find it.
struct SyncPeer {
    std::string name;
    ServiceDiscovery::Endpoint endpoint;

    const std::string& id() const { return name; }
    friend bool operator==(const SyncPeer&, const SyncPeer&) = default;
};

class HistorySyncService final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<ventaro::SyncPeer> peers READ peers NOTIFY peersChanged)
    Q_PROPERTY(ventaro::SyncSession* session READ session NOTIFY sessionChanged)
    Q_PROPERTY(std::optional<std::string> problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool isLooking READ isLooking NOTIFY lookingChanged)

public:
    using Peer = SyncPeer;

    static constexpr const char* serviceType = "_ventaro-sync._tcp";
    static constexpr const char* cannotAcceptPrefix = "This device cannot accept a sync: ";
    static constexpr const char* networkUnavailablePrefix = "The local network is not available: ";
    // Incoming connections that have not said hello yet, at most: a new one pushes out the one
    // that has waited longest, so that silent connections never keep out a device that speaks.
    static constexpr std::size_t maxArriving = 8;

    // deviceName is announced and sent to the other device. The context, the discovery and the
    // clock must outlive the service. Connections are accepted on listenAddress, any port; without
    // one, on the address the discovery keeps to, else on every address.
    HistorySyncService(ModelContext& context, std::string deviceName, ServiceDiscovery& discovery, Clock& clock,
                       std::optional<QHostAddress> listenAddress = std::nullopt, QObject* parent = nullptr);
    ~HistorySyncService() override;

    // Listens, announces this device and looks for others. Does nothing while listening.
    void start();
    // Cancels a running session (telling the other device) and stops listening and looking.
    void stop();
    // Starts a session with that device, unless one is running.
    void sync(const Peer& peer);
    // Forgets the last session once it is over, so the screen shows the list again.
    void clearSession();
    // For the sessions that start after: the highest id the exercise builder handed out here.
    void setHighestGivenExerciseID(std::int64_t id) { highestGivenExerciseID_ = id; }

    // The devices seen, by name, without this device's own announcement.
    const std::vector<Peer>& peers() const { return peers_; }
    // The current or last session; owned by the service.
    SyncSession* session() const { return session_; }
    const std::optional<std::string>& problem() const { return problem_; }
    // Started and able to look for other devices: false while the network cannot be searched.
    bool isLooking() const { return isLooking_; }
    // Where connections are accepted; null while not listening.
    QHostAddress listeningAddress() const;

signals:
    void peersChanged();
    void sessionChanged();
    void problemChanged();
    void lookingChanged();

private:
    void incoming(QTcpSocket* socket);
    void arrivingChanged(SyncSession* session);
    void dropArriving();
    void leaveArriving(SyncSession* session);
    void update(const std::vector<ServiceDiscovery::Endpoint>& endpoints);
    void filterPeers();
    void registered(const std::string& name);
    void setProblem(std::optional<std::string> problem);
    void setLooking(bool looking);
    SyncSession* newSession(std::unique_ptr<SyncChannel> channel, bool startsSync);
    void makeCurrent(SyncSession* session);
    bool isBusy() const { return session_ != nullptr && !session_->isOver(); }
    static std::string describe(const std::string& error);
    static std::int64_t pairingCode();

    std::vector<Peer> peers_;
    SyncSession* session_ = nullptr;  // a child of this object
    // Incoming connections until their hello: none is the current session, so garbage or silence
    // from anyone on the network neither replaces what the screen shows nor keeps others out.
    std::vector<SyncSession*> arriving_;  // children of this object
    std::optional<std::string> problem_;
    bool isLooking_ = false;
    ModelContext& context_;
    std::int64_t highestGivenExerciseID_ = 0;
    std::string deviceName_;
    ServiceDiscovery& discovery_;
    Clock& clock_;
    QHostAddress listenAddress_;
    std::unique_ptr<QTcpServer> listener_;
    std::unique_ptr<ServiceDiscovery::Operation> registration_;
    std::unique_ptr<ServiceDiscovery::Operation> browser_;
    std::optional<std::string> ownName_;
    std::vector<Peer> allPeers_;
};

}  // namespace ventaro
