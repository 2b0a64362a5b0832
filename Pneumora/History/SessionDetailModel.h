#pragma once

// One saved training session as its detail screen shows it: the summary, the pressure chart, the
// vitals with their holds, the breaths, the three CSV tables to share and the deletion. Built from
// the record when it is set; the SpO₂ shift starts off on every visit. A delete is committed at
// once; a failed one keeps the record and shows why. Main thread only.

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Sharing/CSVFile.h"
#include "Pneumora/Sharing/FileSharing.h"
#include "Pneumora/App/HistoryStore.h"
#include "VentaroCore/Calendar.h"
#include "VentaroCore/HeartRateInsights.h"
#include "VentaroStorage/TrainingRecord.h"
#include "VentaroUI/HistoryChart.h"
#include "VentaroUI/OxygenLagToggle.h"
#include "VentaroUI/VitalsTimelineModel.h"

namespace ventaro {

class SessionDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The History tab opens a session's detail.")
    Q_PROPERTY(ventaro::FileSharing* sharing READ sharing WRITE setSharing NOTIFY sharingChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(QString levelLabel READ levelLabel CONSTANT)
    Q_PROPERTY(QString levelAndDial READ levelAndDial CONSTANT)
    Q_PROPERTY(QString resultText READ resultText CONSTANT)
    Q_PROPERTY(bool hasTrace READ hasTrace CONSTANT)
    Q_PROPERTY(ventaro::HistoryChart traceChart READ traceChart CONSTANT)
    Q_PROPERTY(bool hasVitals READ hasVitals CONSTANT)
    Q_PROPERTY(ventaro::VitalsTimelineModel* timeline READ timeline CONSTANT)
    // Empty without the trace.
    Q_PROPERTY(QString heartRateSummary READ heartRateSummary CONSTANT)
    Q_PROPERTY(QString oxygenSummary READ oxygenSummary CONSTANT)
    Q_PROPERTY(ventaro::OxygenLagToggle lagToggle READ lagToggle CONSTANT)
    Q_PROPERTY(bool shiftsOxygen READ shiftsOxygen WRITE setShiftsOxygen NOTIFY shiftsOxygenChanged)
    Q_PROPERTY(QString vitalsFooter READ vitalsFooter CONSTANT)
    // HeartRateHoldsView rows; empty without holds.
    Q_PROPERTY(QVariantList holds READ holds CONSTANT)
    Q_PROPERTY(QString breathsHeader READ breathsHeader CONSTANT)
    // Maps with "number", "direction", "line" and "detail", in stored order.
    Q_PROPERTY(QVariantList breaths READ breaths CONSTANT)
    Q_PROPERTY(QString noBreathsText READ noBreathsText CONSTANT)
    Q_PROPERTY(bool canShare READ canShare CONSTANT)
    // Maps with "kind", "title", "symbol" and "enabled", in menu order.
    Q_PROPERTY(QVariantList shareItems READ shareItems CONSTANT)
    Q_PROPERTY(bool confirmsDelete READ confirmsDelete NOTIFY confirmsDeleteChanged)
    // "Could not delete: …" after a failed delete.
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY deleteErrorChanged)

public:
    enum class Table { breaths, pressure, vitals };

    SessionDetailModel(std::shared_ptr<TrainingRecord> record, ModelContext& context, QObject* parent = nullptr);

    const std::shared_ptr<TrainingRecord>& record() const { return record_; }
    FileSharing* sharing() const { return sharing_; }
    void setSharing(FileSharing* sharing);

    QString title() const;
    QString dateText() const;
    QString levelLabel() const;
    QString levelAndDial() const;
    QString resultText() const;
    bool hasTrace() const { return trace_.has_value(); }
    HistoryChart traceChart() const;
    bool hasVitals() const { return timeline_ != nullptr; }
    VitalsTimelineModel* timeline() const { return timeline_; }
    QString heartRateSummary() const;
    QString oxygenSummary() const;
    OxygenLagToggle lagToggle() const { return OxygenLagToggle::make(holds_); }
    bool shiftsOxygen() const { return shiftsOxygen_; }
    void setShiftsOxygen(bool shifts);
    QString vitalsFooter() const;
    QVariantList holds() const;
    QString breathsHeader() const;
    QVariantList breaths() const;
    QString noBreathsText() const;
    bool canShare() const;
    QVariantList shareItems() const;
    bool confirmsDelete() const { return confirmsDelete_; }
    QString deleteError() const { return deleteError_; }

    // The table with its file name; absent when the session has no data for it.
    std::optional<CSVFile> csvFile(Table table, const Calendar& calendar = Calendar::current()) const;

    // kind: "breaths", "pressure" or "vitals"; the file goes to the sharing object.
    Q_INVOKABLE void share(const QString& kind);
    Q_INVOKABLE void askDelete();
    Q_INVOKABLE void cancelDelete();
    // Deletes the record and commits at once; deleted() follows, or deleteError says why not.
    Q_INVOKABLE void confirmDelete();

signals:
    void sharingChanged();
    void shiftsOxygenChanged();
    void confirmsDeleteChanged();
    void deleteErrorChanged();
    void deleted();

private:
    void setConfirmsDelete(bool confirms);
    bool hasVitalTrace() const { return heartRate_ || oxygen_ || perfusion_; }
    bool hasTable(Table table) const;

    std::shared_ptr<TrainingRecord> record_;
    ModelContext& context_;
    QPointer<FileSharing> sharing_;
    std::vector<BreathEntry> breaths_;
    std::optional<SessionTrace> trace_;
    std::optional<VitalTrace> heartRate_;
    std::optional<VitalTrace> oxygen_;
    std::optional<VitalTrace> perfusion_;
    std::vector<SessionPhase> phases_;
    std::vector<HeartRateInsights::Hold> holds_;
    std::optional<double> lag_;
    VitalsTimelineModel* timeline_ = nullptr;
    bool shiftsOxygen_ = false;
    bool confirmsDelete_ = false;
    QString deleteError_;
};

}  // namespace ventaro
