/*
 * Builds the lung test's strings and the Live Activity content from a step, a run or the
 * controller, and keeps no state. The step texts build on each other: number feeds round, and
 * round feeds both header and the activity. activityState turns the controller's phase into a line
 * of text and adds an end time only when one can be foretold.
 */
#include "Pneumora/Tests/LungTestText.h"

#include "VentaroCore/NumberFormat.h"

namespace ventaro::LungTestText {

std::string introRow(LungTestStep step) {
    const DialSetting setting = dial(step);
    return std::string(title(step)) + ": dial " + setting.inhale + " / " + setting.exhale;
}

// The enumerators count from 0, so the second step, value 1, gives 2.
int number(LungTestStep step) { return static_cast<int>(step) + 1; }

std::string round(LungTestStep step) { return "Step " + std::to_string(number(step)) + " of 3"; }

std::string header(LungTestStep step) { return round(step) + ": " + std::string(title(step)); }

std::optional<double> capacitySecondsLeft(const LungTestStepRun& run) {
    if (run.step() != LungTestStep::lungCapacity || run.breathIndex() != 1) return std::nullopt;
    return run.remaining();
}

std::string timeLeft(double seconds) { return numberFormat::fixed(seconds, 0) + " s left"; }

SessionActivityAttributes::ContentState activityState(const LungTestController& controller, Date now) {
    using Kind = LungTestController::Phase::Kind;
    SessionActivityAttributes::ContentState state;
    const std::optional<LungTestStepRun>& run = controller.run();
    switch (controller.phase().kind) {
        case Kind::setDial: state.phase = "Set the dials"; break;
        case Kind::zeroing: state.phase = "Zeroing, hold still"; break;
        case Kind::running: state.phase = run ? std::string(run->instruction()) : "Breathe"; break;
        case Kind::finished: state.phase = "Finished"; break;
    }
    // The state holds a fixed moment, which a pause would make wrong, so a paused run gets none.
    // With 5 s left it is `now` plus 5 s.
    if (controller.phase().kind == Kind::running && run && !controller.pauseReason())
        if (const std::optional<double> left = capacitySecondsLeft(*run))
            state.phaseEnd = Date{now.secondsSinceReference + *left};
    if (const std::optional<LungTestStep> step = controller.currentStep()) state.round = round(*step);
    state.isPaused = controller.isPaused();
    return state;
}

}  // namespace ventaro::LungTestText
