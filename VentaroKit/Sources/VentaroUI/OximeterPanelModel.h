#pragma once

// What the oximeter panel shows of the app's oximeter: its state in words, the one connect or
// disconnect button, the auto-connect switch, and while connected the live pulse, SpO₂ and
// perfusion with strips of their last two minutes and the raw pulse wave. It follows the device
// and keeps no state of its own. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroBluetooth/OximeterDevice.h"
#include "VentaroUI/ChartDomain.h"
#include "VentaroUI/SaveFailureText.h"

namespace ventaro {

class OximeterPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The app's OximeterDevice.
    Q_PROPERTY(QObject* oximeter READ oximeter WRITE setOximeter NOTIFY oximeterChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // "Connect", "Disconnect" or empty for no button.
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(bool autoConnect READ autoConnect WRITE setAutoConnect NOTIFY changed)
    // Why the last change of the switch could not be saved (it shows the stored value again).
    Q_PROPERTY(ventaro::SaveFailureText* autoConnectFailure READ autoConnectFailure CONSTANT)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY changed)
    // Maps with "title", "unit", "color", "valueText", "hasValue", "caption", "accessibleValue",
    // "points", "xDomain", "yDomain" and "yLabels"; pulse, SpO₂ and perfusion.
    Q_PROPERTY(QVariantList strips READ strips NOTIFY changed)
    // The pulse wave's points (sample index, value) and their domains; no points before the
    // first waveform packet.
    Q_PROPERTY(QList<QPointF> waveform READ waveform NOTIFY changed)
    Q_PROPERTY(ventaro::ChartDomain waveformX READ waveformX NOTIFY changed)
    Q_PROPERTY(ventaro::ChartDomain waveformY READ waveformY CONSTANT)
    // Empty unless a last oximeter is known and the device has no current name.
    Q_PROPERTY(QString lastOximeterNote READ lastOximeterNote NOTIFY changed)

public:
    static constexpr double windowSeconds = 120;
    static constexpr double waveformTop = 90;

    using QObject::QObject;

    QObject* oximeter() const { return oximeter_.data(); }
    void setOximeter(QObject* oximeter);

    QString statusText() const;
    QString buttonText() const;
    bool autoConnect() const;
    void setAutoConnect(bool on);
    SaveFailureText* autoConnectFailure() { return &autoConnectFailure_; }
    bool isConnected() const;
    bool showsHint() const;
    QVariantList strips() const;
    QList<QPointF> waveform() const;
    ChartDomain waveformX() const;
    static ChartDomain waveformY() { return {0, waveformTop}; }
    QString lastOximeterNote() const;

    // "Connect" scans, "Disconnect" gives the oximeter up.
    Q_INVOKABLE void pressButton();

    static std::string statusText(const OximeterDeviceStatus& status, const std::optional<std::string>& deviceName,
                                  CentralState centralState = CentralState::poweredOff);
    // The current value with the decimals, "–" when there is none (or it is not a finite number).
    static std::string valueText(std::optional<double> value, int decimals);

signals:
    void oximeterChanged();
    void changed();

private:
    QPointer<OximeterDevice> oximeter_;
    SaveFailureText autoConnectFailure_;
};

}  // namespace ventaro
