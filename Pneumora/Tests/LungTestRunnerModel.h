#pragma once

// The running lung test as its screen shows it: the step header, the pause banner, what the phase
// asks of the user, the live chart and value, the step controls, the zeroing note and, once
// finished, the result. It reacts to the test moving on (never to how it stood when the runner was
// made): a phase change plays a haptic and updates the Live Activity (the finish plays success and
// ends it), so does a new breath of the step, and a pause change updates it. Main thread only.

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/ScreenServices.h"
#include "Pneumora/Tests/LungTestResultModel.h"
#include "VentaroSessions/LungTestController.h"
#include "VentaroUI/PauseBanner.h"
#include "VentaroUI/PressureChart.h"

namespace ventaro {

class LungTestRunnerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lung test screen for its test.")
    Q_PROPERTY(QString phase READ phase NOTIFY changed)    // "setDial", "zeroing", "running" or "finished"
    Q_PROPERTY(QString header READ header NOTIFY changed)  // empty once finished
    Q_PROPERTY(bool hasPauseBanner READ isPaused NOTIFY changed)
    Q_PROPERTY(ventaro::PauseBanner pauseBanner READ pauseBanner NOTIFY changed)
    Q_PROPERTY(QVariantList dialBoxes READ dialBoxes NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)
    Q_PROPERTY(bool hasRun READ hasRun NOTIFY changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY changed)  // empty: no countdown
    Q_PROPERTY(QString timeLeftSpoken READ timeLeftSpoken NOTIFY changed)
    Q_PROPERTY(ventaro::PressureChart chart READ chart NOTIFY changed)
    Q_PROPERTY(QString liveValue READ liveValue NOTIFY changed)
    Q_PROPERTY(bool pauseEnabled READ pauseEnabled NOTIFY changed)
    Q_PROPERTY(QString pauseLabel READ pauseLabel NOTIFY changed)
    Q_PROPERTY(QString pauseSymbol READ pauseSymbol NOTIFY changed)
    Q_PROPERTY(bool showsZeroNote READ showsZeroNote NOTIFY changed)
    // Present while the test has finished with a result; a new one for each finish.
    Q_PROPERTY(ventaro::LungTestResultModel* result READ result NOTIFY resultChanged)

public:
    // The test stands where the runner finds it; nothing is played or sent for that.
    LungTestRunnerModel(const ScreenServices& services, LungTestController& controller, QObject* parent = nullptr);

    QString phase() const;
    QString header() const;
    PauseBanner pauseBanner() const;
    QVariantList dialBoxes() const;
    bool isPaused() const { return controller_.isPaused(); }
    bool hasRun() const { return controller_.run().has_value(); }
    QString instruction() const;
    QString timeLeft() const;
    QString timeLeftSpoken() const;
    PressureChart chart() const { return PressureChart::make(controller_.trace(), std::nullopt); }
    QString liveValue() const;
    bool pauseEnabled() const;
    QString pauseLabel() const;
    QString pauseSymbol() const;
    bool showsZeroNote() const;
    LungTestResultModel* result() const { return result_.get(); }

    Q_INVOKABLE void startStep() { controller_.startStep(); }
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void retryStep() { controller_.retryStep(); }
    // The same test again from the first step, with a new Live Activity.
    Q_INVOKABLE void repeatTest();

signals:
    void changed();
    void resultChanged();

private:
    // What the reactions compare with: the controller as last seen.
    struct Seen {
        LungTestController::Phase phase;
        std::optional<int> breathIndex;
        std::optional<SessionPause> pauseReason;
    };
    Seen now() const;
    void react();
    void followResult();
    void updateActivity();

    const ScreenServices& services_;
    LungTestController& controller_;
    Seen seen_;
    bool holdsReactions_ = false;
    std::unique_ptr<LungTestResultModel> result_;
};

}  // namespace ventaro
