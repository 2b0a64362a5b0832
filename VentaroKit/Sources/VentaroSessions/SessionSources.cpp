/*
 * Installs and clears device callbacks; both listen methods set ownsCallbacks_, and detach()
 * consumes it.
 */
#include "VentaroSessions/SessionSources.h"

#include <utility>

namespace ventaro {

void SessionSources::listenToOximeter(OximeterDevice::ReadingCallback onReading) {
    ownsCallbacks_ = true;
    // The QPointer turns null once the oximeter is destroyed, so it is tested before each use.
    if (OximeterDevice* oximeter = oximeter_.data()) oximeter->setOnReading(std::move(onReading));
}

void SessionSources::listenToTrainer(VentaroDevice::ReadingCallback onReading, std::function<void()> onLost,
                                     std::function<void()> onBack) {
    ownsCallbacks_ = true;
    trainer_.setOnReading(std::move(onReading));
    // Listening again replaces, and so destroys, the earlier watch.
    watch_ = std::make_unique<TrainerWatch>(clock_, trainer_, std::move(onLost), std::move(onBack));
}

void SessionSources::detach() {
    if (std::exchange(ownsCallbacks_, false)) {
        trainer_.setOnReading({});
        if (OximeterDevice* oximeter = oximeter_.data()) oximeter->setOnReading({});
    }
    if (watch_) watch_->stop();
}

}  // namespace ventaro
