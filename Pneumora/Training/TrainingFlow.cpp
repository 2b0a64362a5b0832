/*
 * Leads a session from the setup form to the player. The form hands its controller to present()
 * through a callback, and the player's restart comes in by the same way, so there is one place
 * where controllers are swapped.
 */
#include "Pneumora/Training/TrainingFlow.h"

#include "Pneumora/Training/TrainingPlayerModel.h"
#include "Pneumora/Training/TrainingResultModel.h"

namespace ventaro {

TrainingFlow::TrainingFlow(TrainingServices& services, const TrainingStart& request, QObject* parent)
    : QObject(parent), services_(services), result_(std::make_unique<TrainingResultModel>()) {
    result_->setHistory(services.history, services.clock);
    const std::optional<PlanItem>& item = request.item;
    setup_ = std::make_unique<TrainingSetupModel>(
        services, request.exercise, item ? item->level : std::nullopt, item ? item->minutes : std::nullopt,
        [this](std::unique_ptr<TrainingController> controller) { present(std::move(controller)); });
}

// Defined here because the header only declares the player and result models, and unique_ptr needs
// the complete types to delete them.
TrainingFlow::~TrainingFlow() = default;

void TrainingFlow::present(std::unique_ptr<TrainingController> controller) {
    // The old controller lives until the player has moved to the new one.
    std::unique_ptr<TrainingController> previous = std::exchange(controller_, std::move(controller));
    // The controller must be in place first: the player reads it in its constructor. A player that
    // already exists follows the signal below instead.
    if (!player_) player_ = std::make_unique<TrainingPlayerModel>(*this, services_);
    emit controllerChanged();
}

void TrainingFlow::close() {
    if (controller_) controller_->stop();
    services_.liveActivities.endAll();
    emit dismissRequested();
}

void TrainingFlow::disappear() {
    if (!controller_) return;
    controller_->stop();
    services_.liveActivities.endAll();
}

}  // namespace ventaro
