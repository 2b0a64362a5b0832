#include "Pneumora/Training/TrainingFlowHost.h"

#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {

TrainingFlowHost::TrainingFlowHost(TrainingServices& services, AppRouter& router, QObject* parent)
    : QObject(parent), services_(services), router_(router) {
    connect(&router_, &AppRouter::trainingChanged, this, &TrainingFlowHost::requestChanged);
    requestChanged();
}

void TrainingFlowHost::requestChanged() {
    if (flow_ && std::exchange(shown_, false)) flow_->disappear();
    if (!router_.training()) {
        // A closed flow is let go once its screen has gone (this turn), so that it is never shown
        // again: the screen of the next request must not bring back the last one.
        services_.clock.post(weakCallback(this, [closed = flow_](TrainingFlowHost& self) {
            if (self.router_.training() || !closed || self.flow_ != closed) return;
            self.flow_ = nullptr;
            emit self.flowChanged();
            closed->deleteLater();
        }));
        return;
    }
    TrainingFlow* previous = flow_;
    flow_ = new TrainingFlow(services_, *router_.training(), this);
    shown_ = true;
    connect(flow_, &TrainingFlow::dismissRequested, &router_, &AppRouter::dismissTraining);
    emit flowChanged();
    // Later: its screen lets go of it only after this change has been seen.
    if (previous) previous->deleteLater();
}

}  // namespace ventaro
