#pragma once

// The training player: what the live screen of a session shows and does. It follows the flow's
// controller (a restart swaps it), gives the screen its texts, states and sizes, pauses, restarts
// and ends the session, keeps the display awake until the session has finished, plays the haptics of
// the session's cues and keeps the Live Activity up to date. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/KeepAwakeModifier.h"
#include "Pneumora/Training/TrainingServices.h"
#include "VentaroSessions/SessionCueEvent.h"
#include "VentaroShared/SessionActivityAttributes.h"
#include "VentaroUI/LiveVitalsLine.h"
#include "VentaroUI/NewAppDisplayModel.h"
#include "VentaroUI/PauseBanner.h"
#include "VentaroUI/PressureChart.h"
#include "VentaroUI/PressureGauge.h"
#include "VentaroUI/TrainingAudioBinding.h"

namespace ventaro {

class TrainingFlow;

class TrainingPlayerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its training flow.")
    Q_PROPERTY(QString phase READ phase NOTIFY changed)  // "zeroing", "running" or "finished"
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY changed)
    Q_PROPERTY(QString timeSpoken READ timeSpoken NOTIFY changed)
    Q_PROPERTY(bool isTimerOnly READ isTimerOnly NOTIFY changed)
    Q_PROPERTY(QString patternText READ patternText NOTIFY changed)
    Q_PROPERTY(QString patternSpokenLabel READ patternSpokenLabel NOTIFY changed)
    Q_PROPERTY(QString patternSpokenValue READ patternSpokenValue NOTIFY changed)
    Q_PROPERTY(QString compliance READ compliance NOTIFY changed)  // "bad", "neutral" or "good"
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(QString instructionTime READ instructionTime NOTIFY changed)  // empty: no countdown
    Q_PROPERTY(QString roundText READ roundText NOTIFY changed)              // empty: no rounds
    Q_PROPERTY(QString spokenPhase READ spokenPhase NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)
    Q_PROPERTY(QString pauseReason READ pauseReason NOTIFY changed)  // empty while not paused
    Q_PROPERTY(bool pauseEnabled READ pauseEnabled NOTIFY changed)
    Q_PROPERTY(QString pauseLabel READ pauseLabel NOTIFY changed)
    Q_PROPERTY(QString pauseSymbol READ pauseSymbol NOTIFY changed)
    Q_PROPERTY(QString pauseHint READ pauseHint NOTIFY changed)
    // "none" on the timer alone, else "graph", "circle", "spirometer" or "newApp".
    Q_PROPERTY(QString display READ display NOTIFY changed)
    Q_PROPERTY(ventaro::PauseBanner pauseBanner READ pauseBanner NOTIFY changed)  // while paused
    Q_PROPERTY(ventaro::PressureChart chart READ chart NOTIFY changed)
    Q_PROPERTY(ventaro::PressureGauge gauge READ gauge NOTIFY changed)
    Q_PROPERTY(double circleScale READ circleScale NOTIFY changed)
    Q_PROPERTY(ventaro::LiveVitalsLine vitals READ vitals NOTIFY changed)
    // The follow-the-line, bar and repetition displays of the current controller.
    Q_PROPERTY(ventaro::NewAppDisplayModel* newAppDisplay READ newAppDisplay NOTIFY controllerChanged)
    Q_PROPERTY(bool confirmsRestart READ confirmsRestart NOTIFY confirmsRestartChanged)
    Q_PROPERTY(ventaro::ProfileStore* profile READ profile CONSTANT)
    Q_PROPERTY(ventaro::TrainingController* controller READ controller NOTIFY controllerChanged)
    Q_PROPERTY(double leastRepetitionSize READ leastRepetitionSize CONSTANT)

public:
    TrainingPlayerModel(TrainingFlow& flow, TrainingServices& services, QObject* parent = nullptr);

    TrainingController* controller() const { return controller_; }

    // The screen shows: the Live Activity is asked for, the display kept awake and the session's
    // cues sound.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    Q_INVOKABLE void togglePause();
    // At once early in the session, else after the user confirms.
    Q_INVOKABLE void restart();
    Q_INVOKABLE void confirmRestart();
    Q_INVOKABLE void cancelRestart();
    // Stops the session; one that leaves no result closes the flow.
    Q_INVOKABLE void endSession();
    Q_INVOKABLE void close();

    // Sizes of the live display for the area it gets.
    Q_INVOKABLE static bool sideways(double width, double height);
    Q_INVOKABLE static double sidewaysColumnWidth(double width, double leastColumnWidth);
    Q_INVOKABLE static double circleChartHeight(double height, double chartLeastHeight);
    Q_INVOKABLE static double circleSize(double width, double height, double chartHeight);
    Q_INVOKABLE static double leastCircleHeight(double chartLeastHeight);
    Q_INVOKABLE static double barWidth(double width);
    Q_INVOKABLE static double repetitionSize(double width, double height, double textHeight);
    static double leastRepetitionSize();

    // A cue of the session's driver: its haptic (while haptics are on) and the Live Activity.
    void handle(const SessionCueEvent& event);
    // The Live Activity's content now.
    SessionActivityAttributes::ContentState activityState() const;
    const KeepAwakeModifier& keepAwake() const { return keepAwake_; }

    QString phase() const;
    QString title() const;
    QString timeText() const;
    QString timeLabel() const;
    QString timeSpoken() const;
    bool isTimerOnly() const;
    QString patternText() const;
    QString patternSpokenLabel() const;
    QString patternSpokenValue() const;
    QString compliance() const;
    double progress() const;
    QString instruction() const;
    QString instructionTime() const;
    QString roundText() const;
    QString spokenPhase() const;
    bool isPaused() const;
    QString pauseReason() const;
    bool pauseEnabled() const;
    QString pauseLabel() const;
    QString pauseSymbol() const;
    QString pauseHint() const;
    QString display() const;
    PauseBanner pauseBanner() const;
    PressureChart chart() const;
    PressureGauge gauge() const;
    double circleScale() const;
    LiveVitalsLine vitals() const;
    NewAppDisplayModel* newAppDisplay() const { return newAppDisplay_.get(); }
    // The session's cue driver, while the screen shows.
    const TrainingAudioBinding* audio() const { return audio_.get(); }
    bool confirmsRestart() const { return confirmsRestart_; }
    ProfileStore* profile() const { return &services_.profile; }

signals:
    void changed();
    void confirmsRestartChanged();
    void controllerChanged();

private:
    void follow();
    void setConfirmsRestart(bool confirms);
    void play(Haptic haptic);
    std::optional<double> target() const;
    const TrainingController& session() const { return *controller_; }
    // The session clock: time left for a chosen length, time spent for a set number of rounds.
    double shownSeconds() const;
    std::optional<std::string> round() const;

    TrainingFlow& flow_;
    TrainingServices& services_;
    KeepAwakeModifier keepAwake_;
    // Owned by the flow, which tells the player before it lets a controller go.
    TrainingController* controller_ = nullptr;
    std::unique_ptr<NewAppDisplayModel> newAppDisplay_;
    std::unique_ptr<TrainingAudioBinding> audio_;
    bool confirmsRestart_ = false;
};

}  // namespace ventaro
