/*
 * Holds the fixed data of the lung test steps: title, dial setting, the two breaths and the time
 * limit. The lookups are stateless switches in which lungCapacity breaks out to the return after
 * the switch, so that every path returns a value.
 */
#include "VentaroCore/LungTestStep.h"

namespace ventaro {

using Direction = BreathTracker::Direction;

std::optional<LungTestStep> lungTestStepFromRaw(std::int64_t raw) {
    // Comparing with the known steps, rather than casting raw, keeps a number such as 3 or -1 from
    // becoming a step that does not exist.
    for (LungTestStep step : allLungTestSteps)
        if (static_cast<std::int64_t>(step) == raw) return step;
    return std::nullopt;
}

std::string_view title(LungTestStep step) {
    switch (step) {
        case LungTestStep::breathOutStrength:
            return "Breath-out strength";
        case LungTestStep::breathInStrength:
            return "Breath-in strength";
        case LungTestStep::lungCapacity:
            break;
    }
    return "Lung capacity";
}

DialSetting dial(LungTestStep step) {
    switch (step) {
        case LungTestStep::breathOutStrength:
            return {"A", "6"};
        case LungTestStep::breathInStrength:
            return {"F", "1"};
        case LungTestStep::lungCapacity:
            break;
    }
    return {"A", "1"};
}

const std::array<LungTestBreath, 2>& breaths(LungTestStep step) {
    // The pairs are static because the function returns a reference, which must stay valid after
    // the call.
    static constexpr std::array<LungTestBreath, 2> breathOut = {{
        {Direction::inspiratory, "Breathe in slowly to fill your lungs"},
        {Direction::expiratory, "Breathe out with full power"},
    }};
    static constexpr std::array<LungTestBreath, 2> breathIn = {{
        {Direction::expiratory, "Breathe out to empty your lungs"},
        {Direction::inspiratory, "Breathe in with full power"},
    }};
    static constexpr std::array<LungTestBreath, 2> capacity = {{
        {Direction::inspiratory, "Fill your lungs completely"},
        {Direction::expiratory, "Breathe out with full power until your lungs are empty"},
    }};
    switch (step) {
        case LungTestStep::breathOutStrength:
            return breathOut;
        case LungTestStep::breathInStrength:
            return breathIn;
        case LungTestStep::lungCapacity:
            break;
    }
    return capacity;
}

std::optional<double> measuredTimeLimit(LungTestStep step) {
    // In ms, so 7 seconds; the strength steps end only with the breath itself.
    if (step == LungTestStep::lungCapacity) return 7000;
    return std::nullopt;
}

}  // namespace ventaro
