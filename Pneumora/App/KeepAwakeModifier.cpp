/*
 * Forwards the active flag to the idle timer only between appear() and disappear(); outside that
 * span a change is stored and signalled, and the next appear() applies it.
 */
#include "Pneumora/App/KeepAwakeModifier.h"

namespace ventaro {

KeepAwakeModifier::KeepAwakeModifier(IdleTimer& idleTimer, bool active, QObject* parent)
    : QObject(parent), idleTimer_(idleTimer), active_(active) {}

void KeepAwakeModifier::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (shown_) idleTimer_.setDisabled(active_);
    emit activeChanged();
}

void KeepAwakeModifier::appear() {
    shown_ = true;
    idleTimer_.setDisabled(active_);
}

void KeepAwakeModifier::disappear() {
    shown_ = false;
    idleTimer_.setDisabled(false);
}

}  // namespace ventaro
