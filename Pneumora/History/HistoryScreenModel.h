#pragma once

// The History tab: the lung tests with their two charts, the training sessions, and the moving of
// the history in and out (the history file, the sessions table). Made when the screen gets the
// app's services. Main thread only.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/History/HistoryRowsModel.h"
#include "Pneumora/History/HistoryTransfer.h"
#include "Pneumora/History/LungTestListModel.h"
#include "Pneumora/History/SessionListModel.h"

namespace ventaro {

class HistoryScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::ScreenServices* services READ services WRITE setServices NOTIFY servicesChanged)
    // Null until the services are set.
    Q_PROPERTY(ventaro::LungTestListModel* lungTests READ lungTests NOTIFY servicesChanged)
    Q_PROPERTY(ventaro::SessionListModel* sessions READ sessions NOTIFY servicesChanged)
    // The rows of the tab's list: the lung tests, then the sessions.
    Q_PROPERTY(ventaro::HistoryRowsModel* rows READ rows NOTIFY servicesChanged)
    Q_PROPERTY(ventaro::HistoryTransfer* transfer READ transfer NOTIFY servicesChanged)

public:
    explicit HistoryScreenModel(QObject* parent = nullptr);

    ScreenServices* services() const { return services_; }
    void setServices(ScreenServices* services);
    LungTestListModel* lungTests() const { return lungTests_; }
    SessionListModel* sessions() const { return sessions_; }
    HistoryRowsModel* rows() const { return rows_; }
    HistoryTransfer* transfer() const { return transfer_; }

signals:
    void servicesChanged();

private:
    QPointer<ScreenServices> services_;
    LungTestListModel* lungTests_ = nullptr;
    SessionListModel* sessions_ = nullptr;
    HistoryRowsModel* rows_ = nullptr;
    HistoryTransfer* transfer_ = nullptr;
};

}  // namespace ventaro
