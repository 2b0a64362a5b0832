// Runs both pressure formulas and the drift estimator on arbitrary raw samples, drift factors and
// calibration lists of any length, then carries the pressures through zeroing and the flow model.
// Lists too short to read must give no value rather than be read past their end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "VentaroCore/FlowModel.h"
#include "VentaroCore/Ms5607Datasheet.h"
#include "VentaroCore/PressureCalculator.h"
#include "VentaroCore/PressureCorrectionEstimator.h"
#include "VentaroCore/Zeroing.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ventaro;
    FuzzedDataProvider input(data, size);
    const double driftFactor = input.ConsumeFloatingPoint<double>();
    const std::string major = input.ConsumeRandomLengthString(4);
    const std::string name = input.ConsumeRandomLengthString(12);
    const DialSetting dial{input.ConsumeRandomLengthString(2), input.ConsumeRandomLengthString(2)};
    // Calibration words live in their own exactly sized buffer so that any read past the end shows.
    std::vector<std::uint16_t> calibration(input.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (auto& word : calibration) word = input.ConsumeIntegral<std::uint16_t>();

    auto legacy = PressureCalculator::make(calibration, driftFactor);
    auto estimator = PressureCorrectionEstimator::make(calibration);
    require(legacy.has_value() == (calibration.size() >= 5));
    require(estimator.has_value() == (calibration.size() >= 5));

    Zeroing zeroing = Zeroing::forSession();
    std::optional<FlowModel> flow;
    while (input.remaining_bytes() >= 8) {
        const auto d1 = input.ConsumeIntegral<std::uint32_t>();
        const auto d2 = input.ConsumeIntegral<std::uint32_t>();
        const auto datasheet = ms5607Datasheet(d1, d2, calibration);
        require(datasheet.has_value() == (calibration.size() >= 6));
        if (estimator) (void)estimator->push(d1, d2);
        const double pressure = legacy ? legacy->pressure(d1, d2) : datasheet ? datasheet->pressure : 0.0;

        if (flow) {
            const BreathSample sample = flow->sample(pressure, 0);
            require(!(sample.power < 0));
        } else if (auto zero = zeroing.push(pressure)) {
            flow.emplace(major, name, zero->zero, dial);
        }
    }
    return 0;
}
