#pragma once

// The result of a finished training session as the player shows it, and its one automatic save as
// a training record. The save is explicit and committed at once; a failed save or undo is shown
// and leaves the history and the context as they were. "Undo save" removes the record; only
// "Save session" stores it again (a new record each time), the automatic save never does.
// Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/App/HistoryStore.h"
#include "VentaroCore/HeartRateInsights.h"
#include "VentaroSessions/TrainingResult.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroUI/OxygenLagToggle.h"
#include "VentaroUI/SessionComparisonModel.h"
#include "VentaroUI/VitalsTimelineModel.h"

namespace ventaro {

class TrainingController;

class TrainingResultModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ventaro::HistoryStore* history READ history WRITE setHistory NOTIFY historyChanged)
    // The session's TrainingController: its result is the one shown.
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(QString title READ title NOTIFY resultChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY resultChanged)
    Q_PROPERTY(QString workLine READ workLine NOTIFY resultChanged)
    Q_PROPERTY(bool timerOnly READ timerOnly NOTIFY resultChanged)
    // Maps with "label" and "value".
    Q_PROPERTY(QVariantList figures READ figures NOTIFY resultChanged)
    Q_PROPERTY(bool hasHeartRate READ hasHeartRate NOTIFY resultChanged)
    // The vitals of a session with a heart-rate trace; null without one.
    Q_PROPERTY(ventaro::VitalsTimelineModel* timeline READ timeline NOTIFY resultChanged)
    // The heart-rate section under the timeline: the switch for the shift, the summary line and
    // one block per breath hold.
    Q_PROPERTY(ventaro::OxygenLagToggle oxygenLagToggle READ oxygenLagToggle NOTIFY resultChanged)
    Q_PROPERTY(QString heartRateSummary READ heartRateSummary NOTIFY resultChanged)
    Q_PROPERTY(QVariantList holdRows READ holdRows NOTIFY resultChanged)
    // Whether the SpO₂ curve is drawn earlier by the sensor lag measured on the holds.
    Q_PROPERTY(bool shiftsOxygen READ shiftsOxygen WRITE setShiftsOxygen NOTIFY shiftsOxygenChanged)
    Q_PROPERTY(ventaro::SessionComparisonModel* comparison READ comparison NOTIFY comparisonChanged)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY savedChanged)
    // "Could not save: …" or "Could not delete: …" after a failure; empty otherwise.
    Q_PROPERTY(QString saveError READ saveError NOTIFY savedChanged)

public:
    explicit TrainingResultModel(QObject* parent = nullptr);
    ~TrainingResultModel() override;

    HistoryStore* history() const { return history_; }
    void setHistory(HistoryStore* history);
    // The same without a HistoryStore: the context records are saved in and the clock that dates them.
    void setHistory(ModelContext& context, const Clock& clock);
    QObject* controller() const;
    void setController(QObject* controller);

    const std::optional<TrainingResult>& result() const { return result_; }
    // A result with a date not saved automatically before is saved once the history is known.
    void setResult(std::optional<TrainingResult> result);

    bool hasResult() const { return result_.has_value(); }
    QString title() const;
    QString subtitle() const;
    QString workLine() const;
    bool timerOnly() const;
    QVariantList figures() const;
    bool hasHeartRate() const { return timeline_ != nullptr; }
    VitalsTimelineModel* timeline() const { return timeline_; }
    OxygenLagToggle oxygenLagToggle() const { return OxygenLagToggle::make(holds_); }
    QString heartRateSummary() const;
    QVariantList holdRows() const;
    bool shiftsOxygen() const { return shiftsOxygen_; }
    void setShiftsOxygen(bool shifts);
    SessionComparisonModel* comparison() const { return comparison_; }

    const std::shared_ptr<TrainingRecord>& savedRecord() const { return savedRecord_; }
    bool isSaved() const { return savedRecord_ != nullptr; }
    QString saveError() const { return saveError_; }

    // Stores the shown result as a new record dated now.
    Q_INVOKABLE void save();
    // Removes the saved record from the history.
    Q_INVOKABLE void undoSave();

    // The record a result is stored as, dated `date`.
    static std::shared_ptr<TrainingRecord> record(const TrainingResult& result, Date date);

signals:
    void historyChanged();
    void controllerChanged();
    void resultChanged();
    void savedChanged();
    void shiftsOxygenChanged();
    void comparisonChanged();

private:
    void autoSave();
    void setSaved(std::shared_ptr<TrainingRecord> record, QString error);
    void rebuildComparison();
    // The comparison's text without an earlier record follows whether this result is saved.
    void showSavedInComparison();
    double oxygenShift() const;

    QPointer<HistoryStore> history_;
    ModelContext* context_ = nullptr;
    const Clock* clock_ = nullptr;
    QPointer<TrainingController> controller_;
    QMetaObject::Connection controllerResult_;
    std::optional<TrainingResult> result_;
    std::vector<HeartRateInsights::Hold> holds_;  // of the result's heart-rate trace
    std::optional<Date> autoSavedDate_;
    std::shared_ptr<TrainingRecord> savedRecord_;
    QString saveError_;
    VitalsTimelineModel* timeline_ = nullptr;
    bool shiftsOxygen_ = false;
    SessionComparisonModel* comparison_ = nullptr;
};

}  // namespace ventaro
