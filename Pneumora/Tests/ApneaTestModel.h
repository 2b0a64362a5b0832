#pragma once

// One static apnea test from the first instruction to the stored record, as its full-screen
// screen shows it: the ready view's choices, the two countdowns, the hold surface with its panel
// and the result with the vitals that keep growing during the recovery recording. It owns the
// test's controller, sounds its cues while shown, keeps the display awake, mirrors the phases in
// the Live Activity and marks them with haptics. "Save" stores the record at once; a failed save
// keeps the result open with the reason. Main thread only.

#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/KeepAwakeModifier.h"
#include "Pneumora/App/ScreenServices.h"
#include "VentaroSessions/ApneaTestController.h"
#include "VentaroShared/SessionActivityAttributes.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroUI/ApneaAudioBinding.h"
#include "VentaroUI/LiveVitalsLine.h"
#include "VentaroUI/OxygenLagToggle.h"
#include "VentaroUI/RecoveryRecordingView.h"
#include "VentaroUI/SaveFailureText.h"
#include "VentaroUI/VitalsTimelineModel.h"

namespace ventaro {

class ApneaTestModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the freediving screen for each test.")
    // "ready", "breatheUp", "finalBreath", "hold" or "finished".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QStringList breatheUpOptions READ breatheUpOptions CONSTANT)
    Q_PROPERTY(int breatheUpIndex READ breatheUpIndex WRITE setBreatheUpIndex NOTIFY changed)
    Q_PROPERTY(bool holdCallouts READ holdCallouts WRITE setHoldCallouts NOTIFY changed)
    // Why the last switch of the hold callouts is not kept after this run; the switch acts anyway.
    Q_PROPERTY(ventaro::SaveFailureText* holdCalloutsFailure READ holdCalloutsFailure CONSTANT)
    Q_PROPERTY(ventaro::ProfileStore* profile READ profile CONSTANT)
    Q_PROPERTY(QString countdownTitle READ countdownTitle NOTIFY changed)
    Q_PROPERTY(QString countdownNote READ countdownNote NOTIFY changed)  // empty: none
    Q_PROPERTY(QString clockText READ clockText NOTIFY changed)
    Q_PROPERTY(QString clockSpoken READ clockSpoken NOTIFY changed)
    Q_PROPERTY(ventaro::LiveVitalsLine vitals READ vitals NOTIFY changed)
    Q_PROPERTY(QString holdText READ holdText NOTIFY changed)
    Q_PROPERTY(QString holdSpoken READ holdSpoken NOTIFY changed)
    Q_PROPERTY(bool contractionMarked READ contractionMarked NOTIFY changed)
    Q_PROPERTY(QString contractionText READ contractionText NOTIFY changed)
    Q_PROPERTY(QString contractionGlyph READ contractionGlyph NOTIFY changed)
    Q_PROPERTY(QString contractionAccessibleName READ contractionAccessibleName NOTIFY changed)
    Q_PROPERTY(QString contractionAccessibleValue READ contractionAccessibleValue NOTIFY changed)
    Q_PROPERTY(QString contractionHint READ contractionHint NOTIFY changed)
    Q_PROPERTY(bool pastBest READ pastBest NOTIFY changed)
    Q_PROPERTY(QString panelSpokenValue READ panelSpokenValue NOTIFY changed)
    Q_PROPERTY(QString bestLine READ bestLine NOTIFY changed)  // empty: none
    Q_PROPERTY(bool isNewBest READ pastBest NOTIFY changed)
    Q_PROPERTY(QString resultContraction READ resultContraction NOTIFY changed)  // empty: none
    Q_PROPERTY(QString resultContractionSpoken READ resultContractionSpoken NOTIFY changed)
    // The vitals block, while the controller has a heart-rate trace; null otherwise.
    Q_PROPERTY(ventaro::VitalsTimelineModel* timeline READ timeline NOTIFY timelineChanged)
    Q_PROPERTY(ventaro::RecoveryRecordingView recovery READ recovery NOTIFY changed)
    Q_PROPERTY(ventaro::OxygenLagToggle lagToggle READ lagToggle NOTIFY timelineChanged)
    Q_PROPERTY(QVariantList holdRows READ holdRows NOTIFY timelineChanged)
    Q_PROPERTY(bool shiftsOxygen READ shiftsOxygen WRITE setShiftsOxygen NOTIFY shiftsOxygenChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    static constexpr double breatheUpChoices[] = {0, 60, 120, 180};

    // best: the personal best hold in seconds, absent before the first stored test.
    ApneaTestModel(ScreenServices& services, std::optional<double> best, QObject* parent = nullptr);
    ~ApneaTestModel() override;

    ApneaTestController& controller() { return *controller_; }
    const std::optional<double>& best() const { return best_; }

    // The screen shows: the oximeter is handed over, the cues sound, the display stays awake.
    Q_INVOKABLE void appear();
    // Leaving the screen in any phase cancels the test and ends every Live Activity.
    Q_INVOKABLE void disappear();

    Q_INVOKABLE void start();
    // "Cancel" of the ready view and "Discard" of the result: the screen closes.
    Q_INVOKABLE void close();
    // "Cancel" of a countdown.
    Q_INVOKABLE void cancelCountdown();
    Q_INVOKABLE void skipToFinalBreath();
    Q_INVOKABLE void markContraction();
    Q_INVOKABLE void stop();
    // Stores the result as a new record dated now and closes; on failure stays with the reason.
    Q_INVOKABLE void save();

    Q_INVOKABLE static bool sideways(double width, double height);

    QString phase() const;
    static QStringList breatheUpOptions();
    int breatheUpIndex() const;
    void setBreatheUpIndex(int index);
    bool holdCallouts() const;
    SaveFailureText* holdCalloutsFailure() { return &holdCalloutsFailure_; }
    void setHoldCallouts(bool on);
    ProfileStore* profile() const { return &services_.profile(); }
    QString countdownTitle() const;
    QString countdownNote() const;
    QString clockText() const;
    QString clockSpoken() const;
    LiveVitalsLine vitals() const;
    QString holdText() const;
    QString holdSpoken() const;
    bool contractionMarked() const { return controller_->firstContraction().has_value(); }
    QString contractionText() const;
    QString contractionGlyph() const;
    QString contractionAccessibleName() const;
    QString contractionAccessibleValue() const;
    QString contractionHint() const;
    // Strictly longer than the personal best; never without one.
    bool pastBest() const;
    QString panelSpokenValue() const;
    QString bestLine() const;
    QString resultContraction() const;
    QString resultContractionSpoken() const;
    VitalsTimelineModel* timeline() const { return timeline_; }
    RecoveryRecordingView recovery() const;
    OxygenLagToggle lagToggle() const;
    QVariantList holdRows() const;
    bool shiftsOxygen() const { return shiftsOxygen_; }
    void setShiftsOxygen(bool shifts);
    QString saveError() const { return saveError_; }

    // The Live Activity's content at the start of a live phase.
    SessionActivityAttributes::ContentState activityState(ApneaTestController::Phase phase) const;
    // The record a finished test is stored as, dated `date`.
    std::shared_ptr<ApneaRecord> record(Date date) const;
    const KeepAwakeModifier& keepAwake() const { return keepAwake_; }

signals:
    void changed();
    void timelineChanged();
    void shiftsOxygenChanged();
    void saveErrorChanged();
    void dismissRequested();

private:
    void phaseChanged();
    void readingsChanged();
    void rebuildTimeline();
    std::vector<HeartRateInsights::Hold> holds() const;
    double oxygenShift() const;

    ScreenServices& services_;
    std::optional<double> best_;
    std::unique_ptr<ApneaTestController> controller_;
    ApneaAudioBinding audio_;
    KeepAwakeModifier keepAwake_;
    ApneaTestController::Phase phase_ = ApneaTestController::Phase::ready;
    VitalsTimelineModel* timeline_ = nullptr;
    int timelineReadings_ = -1;
    bool shiftsOxygen_ = false;
    QString saveError_;
    SaveFailureText holdCalloutsFailure_;
};

}  // namespace ventaro
