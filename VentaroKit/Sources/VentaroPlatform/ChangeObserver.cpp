/*
 * The posted flag and the function live in a shared Judgement to which the posted call holds only
 * a weak reference, so an observer that is gone turns that call into nothing.
 */
#include "VentaroPlatform/ChangeObserver.h"

#include <stdexcept>

namespace ventaro {

ChangeObserver::ChangeObserver(Clock& clock, std::function<void()> judge)
    : clock_(clock), judgement_(std::make_shared<Judgement>(Judgement{false, std::move(judge)})) {
    if (!judgement_->judge) throw std::invalid_argument("A change observer needs a judgement to run");
}

void ChangeObserver::changed() {
    if (judgement_->posted) return;
    judgement_->posted = true;
    clock_.post([weak = std::weak_ptr<Judgement>(judgement_)] {
        // Kept alive while judging, even when the judgement destroys the observer.
        const std::shared_ptr<Judgement> judgement = weak.lock();
        if (!judgement) return;
        // Cleared before judging, so that a change made by judge itself posts another round;
        // cleared afterwards, that change would find the flag set and be lost.
        judgement->posted = false;
        judgement->judge();
    });
}

}  // namespace ventaro
