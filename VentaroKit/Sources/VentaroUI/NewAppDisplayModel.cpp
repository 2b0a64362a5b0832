/*
 * Keeps the display of a running session up to date for one of three styles, chosen once from the
 * exercise at construction. Controller signals schedule a single rebuild for the next turn of the
 * event loop, however many arrive before it. The start of the current segment is recorded at once,
 * because the repetition display measures from it.
 */
#include "VentaroUI/NewAppDisplayModel.h"

#include <cmath>

#include <QTimer>

namespace ventaro {

NewAppDisplayModel::NewAppDisplayModel(TrainingController& controller, QObject* parent)
    : QObject(parent), controller_(&controller), display_(controller.exercise().display),
      segmentsDone_(controller.pacer().segmentsDone()) {
    // Built only for this style, and update() dereferences it without a check, so it must exist
    // before the update() call below.
    if (display_ == Exercise::Display::followTheLine) line_.emplace(controller.exercise(), controller.level());
    connect(&controller, &TrainingController::pacerChanged, this, &NewAppDisplayModel::pacerChanged);
    connect(&controller, &TrainingController::traceChanged, this, &NewAppDisplayModel::scheduleUpdate);
    update();
}

QString NewAppDisplayModel::style() const {
    switch (display_) {
        case Exercise::Display::followTheLine:
            return QStringLiteral("followTheLine");
        case Exercise::Display::bar:
            return QStringLiteral("bar");
        case Exercise::Display::circularRepetition:
            return QStringLiteral("circularRepetition");
        case Exercise::Display::graph:
        case Exercise::Display::circle:
        case Exercise::Display::spirometer:
            break;
    }
    // An empty string marks the displays this model does not build.
    return {};
}

void NewAppDisplayModel::setRepetitionSize(double size) {
    // NaN compares unequal even to itself, so without the finite check it would be stored and
    // rebuild the display on each call.
    if (!std::isfinite(size) || size == repetitionSize_) return;
    repetitionSize_ = size;
    update();
}

void NewAppDisplayModel::pacerChanged() {
    // Each new phase counts its work afresh from the newest reading; judged at once, so the start
    // does not drift with the coalesced redraw.
    TrainingController* controller = controller_.data();
    if (controller != nullptr && controller->pacer().segmentsDone() != segmentsDone_) {
        segmentsDone_ = controller->pacer().segmentsDone();
        const auto& points = controller->trace().points();
        // With no reading yet the segment starts at 0.
        segmentStart_ = points.empty() ? 0 : points.back().time;
    }
    scheduleUpdate();
}

void NewAppDisplayModel::scheduleUpdate() {
    if (updatePending_) return;
    updatePending_ = true;
    // Passing this as context drops the call if the model is destroyed first.
    QTimer::singleShot(0, this, [this] { update(); });
}

void NewAppDisplayModel::update() {
    // Cleared before displayChanged is emitted, so a change arriving during that signal can
    // schedule the next rebuild.
    updatePending_ = false;
    if (!controller_) return;
    const BreathPacer& pacer = controller_->pacer();
    const LiveTrace& trace = controller_->trace();
    switch (display_) {
        case Exercise::Display::followTheLine:
            followTheLine_ = FollowTheLineDisplay::make(*line_, pacer, trace);
            break;
        case Exercise::Display::bar:
            pressureBar_ = PressureBarDisplay::make(pacer, trace);
            break;
        case Exercise::Display::circularRepetition:
            repetition_ = RepetitionDisplay::make(pacer, trace, segmentStart_, repetitionSize_);
            break;
        case Exercise::Display::graph:
        case Exercise::Display::circle:
        case Exercise::Display::spirometer:
            // Nothing was rebuilt, so no signal is sent.
            return;
    }
    emit displayChanged();
}

}  // namespace ventaro
