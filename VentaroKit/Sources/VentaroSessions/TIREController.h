#pragma once

// Runs the TIRE test on the trainer: zeroes it, feeds every sample into the test, keeps a short
// live pressure trace for the chart (still while the test rests), lets the user cut a rest short,
// and ends when the test is finished or the user stops. There is no timer and no watch on the
// trainer: only readings move it on, and when they stop it waits in its phase.
//
// The callbacks it installs hold it weakly.

#include <QObject>

#include "VentaroBluetooth/VentaroDevice.h"
#include "VentaroCore/BreathSample.h"
#include "VentaroCore/TIRETest.h"
#include "VentaroSessions/GamePhase.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroSessions/SampleFeed.h"

namespace ventaro {

class TIREController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::GamePhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(ventaro::TIRETest test READ test NOTIFY testChanged)
    Q_PROPERTY(ventaro::LiveTrace trace READ trace NOTIFY traceChanged)

public:
    static constexpr double traceWindow = 12;  // s

    // The trainer object must outlive the controller.
    explicit TIREController(VentaroDevice& device, QObject* parent = nullptr);

    // Begins a new test: a fresh test and trace, then a new zeroing.
    void start();
    // Ends the current rest at once; nothing in any other phase of the test.
    void skipRest();
    // Ends the session; what was recorded stays for the screen.
    void stop();

    GamePhase phase() const { return phase_; }
    const TIRETest& test() const { return test_; }
    const LiveTrace& trace() const { return trace_; }

signals:
    void phaseChanged();
    void testChanged();
    void traceChanged();

private:
    void take(const BreathSample& sample);
    void setPhase(GamePhase phase);

    VentaroDevice& device_;
    GamePhase phase_ = GamePhase::idle;
    TIRETest test_;
    LiveTrace trace_{traceWindow};
    SampleFeed feed_;
};

}  // namespace ventaro
