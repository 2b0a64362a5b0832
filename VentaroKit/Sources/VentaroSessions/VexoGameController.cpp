/*
 * Runs one game at a time from start to finish. Once the feed reports the zeroing done, each
 * sample is turned by the pacer into zero or more fixed steps, all taken with that sample's flow
 * and power. Both the end of the game and stop() remove the reading callback before they change
 * the phase.
 */
#include "VentaroSessions/VexoGameController.h"

#include "VentaroCore/NumberConversion.h"
#include "VentaroPlatform/AssignIfChanged.h"
#include "VentaroPlatform/WeakCallback.h"

namespace ventaro {

PerLevel<DialSetting> VexoGameController::dials() {
    return {DialSetting{"A", "1"}, DialSetting{"C", "3"}, DialSetting{"F", "6"}};
}

VexoGame::Config VexoGameController::gameConfig() {
    return {.width = 800,
            .height = 400,
            .playerX = 120,
            .playerRadius = 16,
            .powerGain = 0.6,
            .maxStep = 14,
            .drift = 2,
            .scroll = 4,
            .obstacleDamage = 10,
            .powerUpHealth = 10,
            .knockback = 30,
            .spawnInterval = 30,
            .stepsPerLevel = 600};
}

VexoGameController::VexoGameController(Clock& clock, VentaroDevice& device, TrainingLevel level,
                                       QObject* parent)
    : QObject(parent), clock_(clock), device_(device), game_(newGame()), feed_(device, dials()[level]) {}

// Games started within the same second get the same seed and, with the same samples, play alike.
VexoGame VexoGameController::newGame() const {
    // A time that does not convert to the unsigned type gives the seed 0.
    const std::uint64_t seed = checkedCast<std::uint64_t>(clock_.now().unixSeconds()).value_or(0);
    return VexoGame(gameConfig(), seed);
}

void VexoGameController::start() {
    game_ = newGame();
    // Reset along with the game, so the new one does not inherit the pacing of the last.
    pacer_.restart();
    emit gameChanged();
    // Set before the feed starts, so it cannot overwrite the running phase that the feed's first
    // callback sets.
    setPhase(GamePhase::zeroing);
    feed_.start(weakCallback(this, [](VexoGameController& self) { self.setPhase(GamePhase::running); }),
                weakCallback(this, &VexoGameController::take));
}

void VexoGameController::take(const BreathSample& sample) {
    if (phase_ != GamePhase::running) return;
    const std::int64_t steps = pacer_.stepsFor(Seconds(sample.time));
    if (steps == 0) return;
    // Steps left over once the game ends are dropped, and listeners hear of the sample's steps
    // once, not step by step.
    for (std::int64_t i = 0; i < steps && !game_.isOver(); ++i) game_.step(sample.flow, sample.power);
    emit gameChanged();
    if (game_.isOver()) {
        device_.setOnReading({});
        setPhase(GamePhase::finished);
    }
}

void VexoGameController::stop() {
    device_.setOnReading({});
    // The step count decides whether there is a game worth keeping as a result.
    setPhase(stoppedPhase(phase_, game_.steps() > 0));
}

void VexoGameController::setPhase(GamePhase phase) {
    assignIfChanged(phase_, phase, this, &VexoGameController::phaseChanged);
}

}  // namespace ventaro
