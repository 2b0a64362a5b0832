#pragma once

// Runs the pressure-tracking game on the trainer: zeroes it, then every sample's pressure and time
// update the game, the last few seconds of pressures are kept for the canvas, and the controller
// finishes by itself after the game's 150 s of sample time. There is no timer and no watch on the
// trainer: only readings move the game, and when they stop it waits in its phase. A finished
// controller keeps its game.
//
// The callbacks it installs hold it weakly.

#include <deque>
#include <optional>

#include <QObject>

#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/BreathSample.h"
#include "VentaroCore/DialSetting.h"
#include "VentaroCore/TrackingGame.h"
#include "VentaroSessions/GamePhase.h"
#include "VentaroSessions/SampleFeed.h"

namespace ventaro {

class TrackingGameController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::GamePhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(ventaro::TrackingGame game READ game NOTIFY gameChanged)
    Q_PROPERTY(std::deque<ventaro::TrackingGameController::Point> history READ history NOTIFY historyChanged)

public:
    struct Point {
        double time = 0;      // s since the zeroing ended
        double pressure = 0;  // hPa above the zero

        friend bool operator==(const Point&, const Point&) = default;
    };

    static constexpr double historyWindow = 6;  // s
    // The dials the game is played with; the game screen shows them.
    static DialSetting defaultDial() { return {"B", "2"}; }

    // The trainer object must outlive the controller. The strengths are the user's breath-in and
    // breath-out strengths in hPa, when known.
    TrackingGameController(VentaroDevice& device, std::optional<double> maxInspiratory,
                           std::optional<double> maxExpiratory, QObject* parent = nullptr);

    // Begins a new game with an empty history and a new zeroing; also plays again after a game.
    void start();
    // Ends the session; a game whose time went past 0 stays for the result.
    void stop();

    GamePhase phase() const { return phase_; }
    const TrackingGame& game() const { return game_; }
    // Oldest first; nothing older than historyWindow before the newest point.
    const std::deque<Point>& history() const { return history_; }
    const DialSetting& dial() const { return feed_.dial(); }

signals:
    void phaseChanged();
    void gameChanged();
    void historyChanged();

private:
    void take(const BreathSample& sample);
    void setPhase(GamePhase phase);

    VentaroDevice& device_;
    std::optional<double> maxInspiratory_;
    std::optional<double> maxExpiratory_;
    GamePhase phase_ = GamePhase::idle;
    TrackingGame game_;
    std::deque<Point> history_;
    SampleFeed feed_;
};

}  // namespace ventaro
