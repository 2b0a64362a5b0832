/*
 * Turns raw samples into pressures in one of two ways and moves the shared link status along with
 * it. Coefficients have to be set before configure, which picks the datasheet calculation, a
 * legacy calculator with a stored factor, or a drift measurement. Each sample then goes through
 * pressure, which feeds a running measurement first and computes only when there is none. A
 * finished measurement saves its factor and builds the calculator.
 */
#include "VentaroBluetooth/VentaroDeviceCalibration.h"

#include <string>
#include <utility>

#include "VentaroCore/Ms5607Datasheet.h"
#include "VentaroPlatform/AssignIfChanged.h"

namespace ventaro {
namespace {

constexpr const char* formulaKey = "pressureFormula";
using Kind = VentaroDeviceStatus::Kind;

// Only the exact stored text of the legacy formula selects it.
PressureFormula storedFormula(const Defaults& defaults) {
    // Missing or unknown text falls back to the datasheet formula.
    const auto text = defaults.text(formulaKey);
    return text && *text == rawValue(PressureFormula::ventaroLegacy) ? PressureFormula::ventaroLegacy
                                                                     : PressureFormula::datasheet;
}

}  // namespace

VentaroDeviceCalibration::VentaroDeviceCalibration(VentaroDeviceLink& link,
                                                   PressureCorrectionStore& corrections, Defaults& defaults,
                                                   Clock& clock, QObject* parent)
    : QObject(parent),
      link_(link),
      corrections_(corrections),
      defaults_(defaults),
      clock_(clock),
      formula_(storedFormula(defaults)) {}

void VentaroDeviceCalibration::setCalibration(std::optional<std::vector<std::uint16_t>> coefficients) {
    assignIfChanged(calibration_, std::move(coefficients), this,
                    &VentaroDeviceCalibration::calibrationChanged);
}

// Starts from nothing, so a measurement or baseline of an earlier setup cannot leak into the new
// one. The datasheet path needs no factor and streams at once.
void VentaroDeviceCalibration::configure() {
    drift_.reset();
    calculator_.reset();
    setPressureCorrection(std::nullopt);
    if (formula_ == PressureFormula::datasheet) {
        link_.setStatus(Kind::streaming);
        return;
    }
    const auto& trainer = link_.deviceID();
    const std::optional<double> stored = trainer ? corrections_.correction(*trainer) : std::nullopt;
    if (!stored) {
        startDriftMeasurement();
        return;
    }
    // The factor has to be in place before resetBaseline, which builds no calculator without it.
    setPressureCorrection(stored);
    resetBaseline();
    link_.setStatus(Kind::streaming);
}

std::optional<double> VentaroDeviceCalibration::pressure(const VentaroProtocol::RawSample& sample) {
    if (drift_) {
        // Every sample taken during a measurement is used up by it, including the last: the first
        // pressure comes from the sample after the one that reports done.
        switch (drift_->push(sample, clock_.now(), driftTimeout_)) {
            case DriftMeasurement::Progress::done:
                finishDriftMeasurement(drift_->correction());
                break;
            case DriftMeasurement::Progress::timedOut:
                drift_.reset();
                link_.setStatus(VentaroDeviceStatus::failed(driftFailedMessage));
                break;
            case DriftMeasurement::Progress::measuring:
                break;
        }
        return std::nullopt;
    }
    if (formula_ == PressureFormula::datasheet && calibration_) {
        const auto reading = ms5607Datasheet(sample.rawPressure, sample.rawTemperature, *calibration_);
        // The datasheet calculation may refuse a sample, which then simply gives no pressure.
        return reading ? std::optional<double>(reading->pressure) : std::nullopt;
    }
    if (calculator_) return calculator_->pressure(sample.rawPressure, sample.rawTemperature);
    return std::nullopt;
}

void VentaroDeviceCalibration::startDriftMeasurement() {
    if (!calibration_) return;
    // The start can yield no measurement for these coefficients; factor and status then stay
    // untouched.
    drift_ = DriftMeasurement::start(*calibration_, clock_.now());
    if (!drift_) return;
    setPressureCorrection(std::nullopt);
    link_.setStatus(Kind::measuringDrift);
}

// The factor is passed by value, so it outlives the measurement it came from, which is dropped
// first. Status comes last, so whoever reacts to streaming finds the calculator ready.
void VentaroDeviceCalibration::finishDriftMeasurement(double factor) {
    drift_.reset();
    setPressureCorrection(factor);
    if (const auto& trainer = link_.deviceID()) corrections_.save(factor, *trainer);
    resetBaseline();
    link_.setStatus(Kind::streaming);
}

void VentaroDeviceCalibration::resetBaseline() {
    // Without coefficients or a factor this does nothing, so a call under the datasheet formula,
    // where configure cleared the factor, is harmless.
    if (!calibration_ || !pressureCorrection_) return;
    calculator_ = PressureCalculator::make(*calibration_, *pressureCorrection_);
}

std::optional<std::string> VentaroDeviceCalibration::setFormula(PressureFormula formula) {
    // A choice that a restart would lose is not taken: what is in use is what the screen shows.
    if (auto failure = defaults_.failureToSet(formulaKey, std::string(rawValue(formula)))) return failure;
    assignIfChanged(formula_, formula, this, &VentaroDeviceCalibration::formulaChanged);
    // Without coefficients there is no trainer to set up, and configure would wrongly show
    // streaming. Choosing the formula already in use emits no formulaChanged but still sets up
    // afresh.
    if (calibration_) configure();
    return std::nullopt;
}

void VentaroDeviceCalibration::remeasureDrift() {
    const auto& trainer = link_.deviceID();
    if (!trainer || !calibration_) return;
    // The stored factor goes before the new measurement starts, so an interrupted one leaves
    // nothing old to be picked up by a later configure.
    corrections_.remove(*trainer);
    startDriftMeasurement();
}

void VentaroDeviceCalibration::clear() {
    calculator_.reset();
    setCalibration(std::nullopt);
    setPressureCorrection(std::nullopt);
    drift_.reset();
}

void VentaroDeviceCalibration::setPressureCorrection(std::optional<double> factor) {
    assignIfChanged(pressureCorrection_, factor, this, &VentaroDeviceCalibration::pressureCorrectionChanged);
}

}  // namespace ventaro
