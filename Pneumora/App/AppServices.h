#pragma once

// What the screens that any tab may push reach of the app, as one QML singleton: the router, the
// profile, the history, the oximeter and what a session screen runs on. The app makes one at
// start-up and it is the instance every QML engine created afterwards gets. Main thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/App/HistoryStore.h"
#include "Pneumora/Training/TrainingServices.h"

class QJSEngine;
class QQmlEngine;

namespace ventaro {

class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ventaro::AppRouter* router READ router CONSTANT)
    Q_PROPERTY(ventaro::ProfileStore* profile READ profile CONSTANT)
    Q_PROPERTY(ventaro::HistoryStore* history READ history CONSTANT)
    Q_PROPERTY(QObject* oximeter READ oximeter CONSTANT)

public:
    // Becomes the current instance until it is destroyed.
    AppServices(AppRouter& router, HistoryStore& history, TrainingServices& sessions, QObject* parent = nullptr);
    ~AppServices() override;

    // The current instance, for QML; the engine does not take it over.
    static AppServices* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    AppRouter* router() const { return &router_; }
    ProfileStore* profile() const { return &sessions_.profile; }
    HistoryStore* history() const { return &history_; }
    QObject* oximeter() const { return &sessions_.oximeter; }
    TrainingServices& sessions() const { return sessions_; }

private:
    AppRouter& router_;
    HistoryStore& history_;
    TrainingServices& sessions_;
};

}  // namespace ventaro
