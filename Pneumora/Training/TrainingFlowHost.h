#pragma once

// Builds a fresh training flow for every training request of the router, while the root view
// covers the tabs with it, and lets the flow go when the request is replaced, or on the turn after
// it is cleared: a flow that leaves the screen stops its session. The flow's dismissal clears the
// request.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "Pneumora/App/AppRouter.h"
#include "Pneumora/Training/TrainingFlow.h"
#include "Pneumora/Training/TrainingServices.h"

namespace ventaro {

class TrainingFlowHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one, made at start-up.")
    // The flow of the current request; a closed one stays until the turn after, so the closing
    // screen never reads a missing flow.
    Q_PROPERTY(ventaro::TrainingFlow* flow READ flow NOTIFY flowChanged)

public:
    TrainingFlowHost(TrainingServices& services, AppRouter& router, QObject* parent = nullptr);

    TrainingFlow* flow() const { return flow_; }

signals:
    void flowChanged();

private:
    void requestChanged();

    TrainingServices& services_;
    AppRouter& router_;
    QPointer<TrainingFlow> flow_;
    bool shown_ = false;
};

}  // namespace ventaro
