/*
 * Owns one sync service and passes its signals on as change notices for the sheet. The peer list
 * and the problem are read from the service on each call. A picked peer's name travels from sync()
 * through followSession() into the session model.
 */
#include "Pneumora/History/SyncScreenModel.h"

#include <utility>

#include <QSysInfo>

#include "Pneumora/History/SyncPeerName.h"

namespace ventaro {

SyncScreenModel::SyncScreenModel(QObject* parent) : QObject(parent), session_(new SyncSessionModel(this)) {}

SyncScreenModel::~SyncScreenModel() {
    // Leaving the sheet tells the other device, when a sync runs, and ends listening and looking.
    if (service_) service_->stop();
}

void SyncScreenModel::setServices(ScreenServices* services) {
    if (services == nullptr || services_ != nullptr) return;
    services_ = services;
    start([services] {
        return std::make_unique<HistorySyncService>(services->history().context(), deviceName().toStdString(),
                                                    services->discovery(), services->clock());
    });
}

void SyncScreenModel::start(const ServiceFactory& makeService) {
    if (service_) return;
    service_ = makeService();
    // Connected before the service starts, so signals it emits while starting reach the sheet too.
    connect(service_.get(), &HistorySyncService::peersChanged, this, &SyncScreenModel::changed);
    connect(service_.get(), &HistorySyncService::problemChanged, this, &SyncScreenModel::changed);
    connect(service_.get(), &HistorySyncService::lookingChanged, this, &SyncScreenModel::changed);
    connect(service_.get(), &HistorySyncService::sessionChanged, this, &SyncScreenModel::followSession);
    service_->start();
    emit servicesChanged();
    emit changed();
}

void SyncScreenModel::followSession() {
    // The exchange empties chosenPeer_, so the name goes to one session only.
    session_->setSession(service_->session(), std::exchange(chosenPeer_, {}));
    emit changed();
}

QString SyncScreenModel::problem() const {
    if (!service_ || !service_->problem()) return {};
    return QString::fromStdString(*service_->problem());
}

QStringList SyncScreenModel::peers() const {
    QStringList names;
    if (service_)
        for (const SyncPeer& peer : service_->peers()) names.append(SyncPeerName::shown(peer.name));
    return names;
}

QString SyncScreenModel::deviceName() {
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? QStringLiteral("Pneumora") : name;
}

void SyncScreenModel::sync(int row) {
    // A negative row is rejected before the cast, which would turn it into a huge index.
    if (!service_ || row < 0 || std::size_t(row) >= service_->peers().size()) return;
    // A copy: the list may change while the sync starts.
    const SyncPeer peer = service_->peers()[std::size_t(row)];
    // Set before the call because sessionChanged arrives inside sync(), and followSession() takes
    // the name there.
    chosenPeer_ = peer.name;  // the session it starts is shown with it
    service_->sync(peer);
    // When no session took the name, this keeps it from titling a later one that another device
    // starts.
    chosenPeer_.clear();
}

void SyncScreenModel::clearSession() {
    if (service_) service_->clearSession();
}

}  // namespace ventaro
