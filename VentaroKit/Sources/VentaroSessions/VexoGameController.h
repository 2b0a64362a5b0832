#pragma once

// Runs the breath-steered ship game on the trainer: zeroes it, then the samples' flow and power
// step the game 20 times a second of sample time, whatever the trainer's rate, and the controller
// finishes by itself when the game is over. A game's seed is
// the second it started in. There is no timer and no watch on the trainer: only readings move the
// game, and when they stop it waits in its phase. A finished controller keeps its game.
//
// The callbacks it installs hold it weakly.

#include <cstdint>

#include <QObject>

#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/BreathSample.h"
#include "VentaroCore/DialSetting.h"
#include "VentaroCore/TrainingLevel.h"
#include "VentaroCore/VexoGame.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroSessions/GamePhase.h"
#include "VentaroSessions/GameStepPacer.h"
#include "VentaroSessions/SampleFeed.h"

namespace ventaro {

class VexoGameController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::GamePhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(ventaro::VexoGame game READ game NOTIFY gameChanged)

public:
    // The dials the user sets for each level; the game screen shows them.
    static PerLevel<DialSetting> dials();
    static VexoGame::Config gameConfig();

    // The clock and the trainer object must outlive the controller. The game exists at once,
    // seeded like a game started now.
    VexoGameController(Clock& clock, VentaroDevice& device, TrainingLevel level, QObject* parent = nullptr);

    // Begins a new game with a new zeroing; also plays again after a game.
    void start();
    // Ends the session; a game that took a step stays for the result.
    void stop();

    GamePhase phase() const { return phase_; }
    const VexoGame& game() const { return game_; }
    const DialSetting& dial() const { return feed_.dial(); }

signals:
    void phaseChanged();
    void gameChanged();

private:
    VexoGame newGame() const;
    void take(const BreathSample& sample);
    void setPhase(GamePhase phase);

    Clock& clock_;
    VentaroDevice& device_;
    GamePhase phase_ = GamePhase::idle;
    VexoGame game_;
    GameStepPacer pacer_;
    SampleFeed feed_;
};

}  // namespace ventaro
