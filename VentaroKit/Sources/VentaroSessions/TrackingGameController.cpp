/*
 * Runs one tracking game on breath samples and keeps the recent pressure history for display. Once
 * the feed reports the zero, each sample updates the game, joins the history and pushes out points
 * older than the window. The session ends when the game is over or stop() is called, and both
 * clear the reading callback before the phase changes.
 */
#include "VentaroSessions/TrackingGameController.h"

#include <algorithm>

#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {

TrackingGameController::TrackingGameController(VentaroDevice& device, std::optional<double> maxInspiratory,
                                               std::optional<double> maxExpiratory, QObject* parent)
    : QObject(parent),
      device_(device),
      maxInspiratory_(maxInspiratory),
      maxExpiratory_(maxExpiratory),
      game_(maxInspiratory, maxExpiratory),
      feed_(device, defaultDial()) {}

void TrackingGameController::start() {
    // The maxima are kept as members so that each start can build a fresh game from the same
    // values.
    game_ = TrackingGame(maxInspiratory_, maxExpiratory_);
    emit gameChanged();
    history_.clear();
    emit historyChanged();
    setPhase(GamePhase::zeroing);
    feed_.start(weakCallback(this, [](TrackingGameController& self) { self.setPhase(GamePhase::running); }),
                weakCallback(this, &TrackingGameController::take));
}

void TrackingGameController::take(const BreathSample& sample) {
    if (phase_ != GamePhase::running) return;
    game_.update(sample.pressure, sample.time);
    emit gameChanged();

    history_.push_back({sample.time, sample.pressure});
    // Only the points that fall out are looked at; the one exactly a window older stays.
    const double oldest = sample.time - historyWindow;
    // Samples arrive in time order, so the search stops at the first point to keep. With the
    // oldest time at 5.0, points at 4.96 and 4.98 go and one at 5.0 stays.
    history_.erase(history_.begin(), std::find_if(history_.begin(), history_.end(),
                                                  [oldest](const Point& p) { return p.time >= oldest; }));
    emit historyChanged();

    if (game_.isOver()) {
        device_.setOnReading({});
        setPhase(GamePhase::finished);
    }
}

void TrackingGameController::stop() {
    device_.setOnReading({});
    // A game whose clock has not left 0 counts as nothing played.
    setPhase(stoppedPhase(phase_, game_.time() > 0));
}

void TrackingGameController::setPhase(GamePhase phase) {
    assignIfChanged(phase_, phase, this, &TrackingGameController::phaseChanged);
}

}  // namespace ventaro
