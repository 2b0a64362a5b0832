#pragma once

// The trainer's diagnostics screen: the status with Connect or Disconnect (which clear or set the
// automatic connect's pause), the "Connect automatically" switch, the live pressure as a number and
// a chart of the newest 200 readings (taken once per display frame from the trainer's latest
// reading; the screen never subscribes to the readings), the identity, calibration, formula, flow
// table and reading rate rows, the actions (drift again, the Bluetooth services, the probe), the
// probe readout and the services list with its copy. Main thread only.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Device/DeviceServices.h"
#include "Pneumora/Device/PressureHistory.h"
#include "VentaroUI/ChartDomain.h"
#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

class DeviceScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // "Connect", "Disconnect" or empty for no button.
    Q_PROPERTY(QString connectLabel READ connectLabel NOTIFY changed)
    Q_PROPERTY(bool autoConnect READ autoConnect WRITE setAutoConnect NOTIFY autoConnectChanged)
    // Why the last change of the switch, or of the formula, could not be saved (each shows the
    // stored value again).
    Q_PROPERTY(ventaro::SaveFailureText* autoConnectFailure READ autoConnectFailure CONSTANT)
    Q_PROPERTY(ventaro::SaveFailureText* formulaFailure READ formulaFailure CONSTANT)
    Q_PROPERTY(QString pressureText READ pressureText NOTIFY changed)
    Q_PROPERTY(QList<QPointF> chartPoints READ chartPoints NOTIFY chartChanged)
    Q_PROPERTY(ventaro::ChartDomain chartX READ chartX NOTIFY chartChanged)
    Q_PROPERTY(ventaro::ChartDomain chartY READ chartY NOTIFY chartChanged)
    Q_PROPERTY(QVariantList chartXLabels READ chartXLabels NOTIFY chartChanged)
    Q_PROPERTY(QVariantList chartYLabels READ chartYLabels NOTIFY chartChanged)
    // Maps with "title" and "value": the rows above the formula picker, and those below it.
    Q_PROPERTY(QVariantList identityRows READ identityRows NOTIFY changed)
    Q_PROPERTY(bool showsFormula READ showsFormula NOTIFY changed)
    Q_PROPERTY(QStringList formulaTitles READ formulaTitles CONSTANT)
    Q_PROPERTY(int formulaIndex READ formulaIndex WRITE setFormulaIndex NOTIFY changed)
    Q_PROPERTY(QVariantList measurementRows READ measurementRows NOTIFY changed)
    Q_PROPERTY(bool showsActions READ showsActions NOTIFY changed)
    Q_PROPERTY(bool showsRemeasure READ showsRemeasure NOTIFY changed)
    Q_PROPERTY(QString servicesLinkText READ servicesLinkText NOTIFY changed)  // empty: no link
    Q_PROPERTY(QString probeButtonText READ probeButtonText NOTIFY changed)    // empty: no button
    Q_PROPERTY(bool hasProbe READ hasProbe NOTIFY changed)
    // Maps with "title", "bytes", "firstFour" and "count" (empty when not shown).
    Q_PROPERTY(QVariantList probeRows READ probeRows NOTIFY changed)
    // Maps with "title" and "value".
    Q_PROPERTY(QVariantList probeValues READ probeValues NOTIFY changed)
    // Maps with "characteristic", "service", "properties" and "writable".
    Q_PROPERTY(QVariantList serviceRows READ serviceRows NOTIFY changed)

public:
    // On the app's device services.
    explicit DeviceScreenModel(QObject* parent = nullptr);
    explicit DeviceScreenModel(DeviceServices services, QObject* parent = nullptr);

    Q_INVOKABLE void connectOrDisconnect();
    Q_INVOKABLE void remeasureDrift();
    Q_INVOKABLE void toggleProbe();
    // Puts the services list's text on the clipboard.
    Q_INVOKABLE void copyServices() const;
    // Once per display frame: takes the trainer's latest reading into the chart when it is new.
    Q_INVOKABLE void sampleFrame();

    QString statusText() const;
    QString connectLabel() const;
    bool autoConnect() const;
    void setAutoConnect(bool on);
    SaveFailureText* autoConnectFailure() { return &autoConnectFailure_; }
    SaveFailureText* formulaFailure() { return &formulaFailure_; }
    QString pressureText() const;
    QList<QPointF> chartPoints() const { return history_.points(); }
    ChartDomain chartX() const { return history_.xDomain(); }
    ChartDomain chartY() const { return history_.yDomain(); }
    QVariantList chartXLabels() const;
    QVariantList chartYLabels() const;
    QVariantList identityRows() const;
    bool showsFormula() const;
    static QStringList formulaTitles();
    int formulaIndex() const;
    void setFormulaIndex(int index);
    QVariantList measurementRows() const;
    bool showsActions() const;
    bool showsRemeasure() const;
    QString servicesLinkText() const;
    QString probeButtonText() const;
    bool hasProbe() const;
    QVariantList probeRows() const;
    QVariantList probeValues() const;
    QVariantList serviceRows() const;
    const PressureHistory& history() const { return history_; }

signals:
    void changed();
    void autoConnectChanged();
    void chartChanged();

private:
    VentaroDevice& device() const { return services_.device; }
    bool hasNoAdapter() const { return device().centralState() == CentralState::unsupported; }

    DeviceServices services_;
    PressureHistory history_;
    std::optional<Date> takenTimestamp_;  // of the latest reading the chart took
    SaveFailureText autoConnectFailure_;
    SaveFailureText formulaFailure_;
};

}  // namespace ventaro
