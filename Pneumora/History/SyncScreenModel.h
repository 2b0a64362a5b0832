#pragma once

// The sync sheet: while it exists it owns one sync service, started as soon as the sheet has the
// app's services (this computer then shows on the local network and looks for the others) and
// stopped when the sheet goes, which cancels a running sync. It shows the service's problem, the
// devices found and the current session; it holds no sync logic of its own. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/History/SyncSessionModel.h"
#include "VentaroSync/HistorySyncService.h"

namespace ventaro {

class SyncScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::ScreenServices* services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(bool isStarted READ isStarted NOTIFY servicesChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(bool isLooking READ isLooking NOTIFY changed)
    Q_PROPERTY(QStringList peers READ peers NOTIFY changed)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY changed)
    Q_PROPERTY(ventaro::SyncSessionModel* session READ session CONSTANT)

public:
    using ServiceFactory = std::function<std::unique_ptr<HistorySyncService>()>;

    explicit SyncScreenModel(QObject* parent = nullptr);
    ~SyncScreenModel() override;

    ScreenServices* services() const { return services_; }
    // Starts a service over the app's history and network, under this computer's name.
    void setServices(ScreenServices* services);
    // Starts the service that makeService gives; once.
    void start(const ServiceFactory& makeService);

    bool isStarted() const { return service_ != nullptr; }
    // Empty while the network is fine.
    QString problem() const;
    // Looking for other devices; false while the network cannot be searched.
    bool isLooking() const { return service_ != nullptr && service_->isLooking(); }
    // The devices found, by name.
    QStringList peers() const;
    bool hasSession() const { return service_ != nullptr && service_->session() != nullptr; }
    SyncSessionModel* session() const { return session_; }
    HistorySyncService* service() const { return service_.get(); }

    // The name this computer shows to the others.
    static QString deviceName();

    // Starts a sync with the device in that row of the list.
    Q_INVOKABLE void sync(int row);
    // Back to the device list once the current sync is over.
    Q_INVOKABLE void clearSession();

signals:
    void servicesChanged();
    void changed();

private:
    void followSession();

    QPointer<ScreenServices> services_;
    std::unique_ptr<HistorySyncService> service_;
    SyncSessionModel* session_;
    std::string chosenPeer_;  // while a sync the user picked starts
};

}  // namespace ventaro
