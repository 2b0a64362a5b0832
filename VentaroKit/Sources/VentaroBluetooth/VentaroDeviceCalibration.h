#pragma once

// How a firmware-2 trainer's raw samples become pressures: its calibration coefficients, the
// formula chosen for such trainers (kept in the defaults for later runs), and, for the legacy
// formula, the trainer's drift factor, measured once and then kept in the corrections store.
// While the drift is measured no pressure comes out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "VentaroBluetooth/DriftMeasurement.h"
#include "VentaroBluetooth/PressureCorrectionStore.h"
#include "VentaroBluetooth/VentaroDeviceLink.h"
#include "VentaroCore/PressureCalculator.h"
#include "VentaroCore/PressureFormula.h"
#include "VentaroCore/VentaroProtocol.h"
#include "VentaroPlatform/Clock.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class VentaroDeviceCalibration final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* driftFailedMessage =
        "Could not measure the sensor drift. Keep the trainer still and try again.";

    // The link shows the status and names the trainer; it, the store, the defaults and the clock
    // must outlive this object.
    VentaroDeviceCalibration(VentaroDeviceLink& link, PressureCorrectionStore& corrections,
                             Defaults& defaults, Clock& clock, QObject* parent = nullptr);

    PressureFormula formula() const { return formula_; }
    const std::optional<std::vector<std::uint16_t>>& calibration() const { return calibration_; }
    const std::optional<double>& pressureCorrection() const { return pressureCorrection_; }
    double driftTimeout() const { return driftTimeout_; }
    void setDriftTimeout(double seconds) { driftTimeout_ = seconds; }

    // The coefficients of the connected trainer; configure then chooses the calculation.
    void setCalibration(std::optional<std::vector<std::uint16_t>> coefficients);
    // Sets up the formula in use: the status becomes streaming, or measuringDrift when the legacy
    // formula has no factor for this trainer yet.
    void configure();
    // The pressure of one raw sample; absent while the drift is measured or when there is nothing
    // to compute with (the legacy formula after a failed measurement).
    std::optional<double> pressure(const VentaroProtocol::RawSample& sample);

    void resetBaseline();
    // Chooses the formula for this and later runs. When the defaults refuse it the formula in use
    // stays, and their reason is returned for the screen to say.
    std::optional<std::string> setFormula(PressureFormula formula);
    void remeasureDrift();
    // Forgets everything of the connection; the formula and the time limit stay.
    void clear();

signals:
    void formulaChanged();
    void calibrationChanged();
    void pressureCorrectionChanged();

private:
    void startDriftMeasurement();
    void finishDriftMeasurement(double factor);
    void setPressureCorrection(std::optional<double> factor);

    VentaroDeviceLink& link_;
    PressureCorrectionStore& corrections_;
    Defaults& defaults_;
    Clock& clock_;
    PressureFormula formula_;
    std::optional<std::vector<std::uint16_t>> calibration_;
    std::optional<double> pressureCorrection_;
    double driftTimeout_ = 120.0;
    std::optional<DriftMeasurement> drift_;         // while the drift is measured
    std::optional<PressureCalculator> calculator_;  // the legacy formula with its baseline
};

}  // namespace ventaro
