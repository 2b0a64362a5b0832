#pragma once

// The pulse oximeter's vital signs during a session: the latest pulse, SpO₂ and perfusion, which
// follow every reading, and their traces on the session's time line, which take only the readings
// the session places on it. The latest values notify only when they change, each trace on every
// write.

#include <optional>

#include <QObject>

#include "VentaroCore/Durations.h"
#include "VentaroCore/OximeterReading.h"
#include "VentaroCore/VitalTrace.h"

namespace ventaro {

class VitalSigns final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ventaro::VitalTrace heartRate READ heartRate NOTIFY heartRateChanged)
    Q_PROPERTY(ventaro::VitalTrace oxygen READ oxygen NOTIFY oxygenChanged)
    Q_PROPERTY(ventaro::VitalTrace perfusion READ perfusion NOTIFY perfusionChanged)
    Q_PROPERTY(std::optional<double> currentHeartRate READ currentHeartRate NOTIFY currentHeartRateChanged)
    Q_PROPERTY(std::optional<double> currentOxygen READ currentOxygen NOTIFY currentOxygenChanged)
    Q_PROPERTY(std::optional<double> currentPerfusion READ currentPerfusion NOTIFY currentPerfusionChanged)

public:
    explicit VitalSigns(QObject* parent = nullptr) : QObject(parent) {}

    // Every value the reading carries becomes the latest one; with a time on the session's time
    // line it is also appended to its trace there.
    void record(const OximeterReading& reading, std::optional<Seconds> time);

    const VitalTrace& heartRate() const { return heartRate_; }
    const VitalTrace& oxygen() const { return oxygen_; }
    const VitalTrace& perfusion() const { return perfusion_; }
    const std::optional<double>& currentHeartRate() const { return currentHeartRate_; }
    const std::optional<double>& currentOxygen() const { return currentOxygen_; }
    const std::optional<double>& currentPerfusion() const { return currentPerfusion_; }

signals:
    void heartRateChanged();
    void oxygenChanged();
    void perfusionChanged();
    void currentHeartRateChanged();
    void currentOxygenChanged();
    void currentPerfusionChanged();

private:
    VitalTrace heartRate_;
    VitalTrace oxygen_;
    VitalTrace perfusion_;
    std::optional<double> currentHeartRate_;
    std::optional<double> currentOxygen_;
    std::optional<double> currentPerfusion_;
};

}  // namespace ventaro
