#include "Pneumora/Training/TrainingFlowHost.h"

namespace ventaro {

TrainingFlowHost::TrainingFlowHost(TrainingServices& services, AppRouter& router, QObject* parent)
    : QObject(parent), services_(services), router_(router) {
    connect(&router_, &AppRouter::trainingChanged, this, &TrainingFlowHost::requestChanged);
    requestChanged();
}

void TrainingFlowHost::requestChanged() {
    if (flow_ && std::exchange(shown_, false)) flow_->disappear();
    if (!router_.training()) return;
    TrainingFlow* previous = flow_;
    flow_ = new TrainingFlow(services_, *router_.training(), this);
    shown_ = true;
    connect(flow_, &TrainingFlow::dismissRequested, &router_, &AppRouter::dismissTraining);
    emit flowChanged();
    // Later: its screen lets go of it only after this change has been seen.
    if (previous) previous->deleteLater();
}

}  // namespace ventaro
