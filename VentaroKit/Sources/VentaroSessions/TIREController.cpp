/*
 * Moves a test session through zeroing, running and finished, driven by the two callbacks handed
 * to the feed. The first turns the phase to running once zeroed, the second passes each sample to
 * the test and then to the trace. Every change of state is followed by its signal.
 */
#include "VentaroSessions/TIREController.h"

#include <variant>

#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {

TIREController::TIREController(VentaroDevice& device, QObject* parent)
    : QObject(parent), device_(device), feed_(device, TIRETest::dial()) {}

void TIREController::start() {
    test_ = TIRETest();
    emit testChanged();
    trace_.reset();
    emit traceChanged();
    setPhase(GamePhase::zeroing);
    feed_.start(weakCallback(this, [](TIREController& self) { self.setPhase(GamePhase::running); }),
                weakCallback(this, &TIREController::take));
}

void TIREController::take(const BreathSample& sample) {
    if (phase_ != GamePhase::running) return;
    test_.update(sample.pressure, sample.time);
    emit testChanged();
    // While the test rests the chart stands still.
    if (!std::holds_alternative<TIRETest::Resting>(test_.phase())) {
        trace_.append(sample);
        emit traceChanged();
    }
    if (test_.isFinished()) {
        device_.setOnReading({});
        setPhase(GamePhase::finished);
    }
}

void TIREController::skipRest() {
    if (!std::holds_alternative<TIRETest::Resting>(test_.phase())) return;
    test_.skipRest();
    emit testChanged();
}

void TIREController::stop() {
    device_.setOnReading({});
    // Only completed breaths count as recorded; stopping midway through the first one leaves none.
    setPhase(stoppedPhase(phase_, !test_.breaths().empty()));
}

void TIREController::setPhase(GamePhase phase) {
    assignIfChanged(phase_, phase, this, &TIREController::phaseChanged);
}

}  // namespace ventaro
