#pragma once

// One stored static apnea test as its detail screen shows it: the summary, the vitals timeline
// with the SpO₂ lag switch, the heart-rate, SpO₂ and perfusion figures of the hold, the vitals CSV
// offered through the share sheet, and the deletion after a confirmation. Everything is read anew from the record. Main thread only.

#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Sharing/CSVFile.h"
#include "Pneumora/Sharing/FileSharing.h"
#include "VentaroCore/HeartRateInsights.h"
#include "VentaroStorage/ApneaRecord.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroUI/OxygenLagToggle.h"
#include "VentaroUI/VitalsTimelineModel.h"

namespace ventaro {

class ApneaDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the freediving screen for a row of its history.")
    // Maps with "label" and "value".
    Q_PROPERTY(QVariantList summary READ summary CONSTANT)
    Q_PROPERTY(bool hasVitals READ hasVitals CONSTANT)
    Q_PROPERTY(ventaro::VitalsTimelineModel* timeline READ timeline CONSTANT)  // null without vitals
    Q_PROPERTY(ventaro::OxygenLagToggle lagToggle READ lagToggle CONSTANT)
    Q_PROPERTY(bool shiftsOxygen READ shiftsOxygen WRITE setShiftsOxygen NOTIFY shiftsOxygenChanged)
    Q_PROPERTY(bool showsOxygenNote READ showsOxygenNote CONSTANT)
    // Maps with "title" and "rows" (maps with "label" and "value"): heart rate, SpO₂, perfusion.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString deleteMessage READ deleteMessage CONSTANT)
    // After a failed delete: the reason.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    // The vitals CSV goes to sharing; without it there is nothing to share through.
    ApneaDetailModel(std::shared_ptr<ApneaRecord> record, bool isBest, ModelContext& context,
                     FileSharing* sharing = nullptr, QObject* parent = nullptr);

    QVariantList summary() const;
    bool hasVitals() const { return heartRate_ || oxygen_; }
    VitalsTimelineModel* timeline() const { return timeline_; }
    OxygenLagToggle lagToggle() const;
    bool shiftsOxygen() const { return shiftsOxygen_; }
    void setShiftsOxygen(bool shifts);
    bool showsOxygenNote() const { return oxygen_.has_value(); }
    QVariantList sections() const;
    QString deleteMessage() const;
    QString message() const { return message_; }

    // The vitals table with its file name; only with vitals.
    std::optional<CSVFile> vitalsCSV() const;
    // Offers the vitals table in the share sheet, or why it could not be written.
    Q_INVOKABLE void shareVitals();
    // Removes the test from the history and closes; on failure stays with the reason.
    Q_INVOKABLE void deleteRecord();

signals:
    void shiftsOxygenChanged();
    void messageChanged();
    void dismissRequested();

private:
    std::vector<HeartRateInsights::Hold> holds() const;
    void setMessage(QString message);

    std::shared_ptr<ApneaRecord> record_;
    bool isBest_;
    ModelContext& context_;
    QPointer<FileSharing> sharing_;
    std::optional<VitalTrace> heartRate_;
    std::optional<VitalTrace> oxygen_;
    std::optional<VitalTrace> perfusion_;
    std::vector<SessionPhase> phases_;
    std::optional<HeartRateInsights::Hold> hold_;
    VitalsTimelineModel* timeline_ = nullptr;
    bool shiftsOxygen_ = false;
    QString message_;
};

}  // namespace ventaro
