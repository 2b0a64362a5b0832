/*
 * Integrates flow into a signed volume and closes a breath when the direction changes and that
 * breath counts. The previous sample supplies the other end of each integration step, so the first
 * sample only sets the starting state.
 */
#include "VentaroCore/BreathTracker.h"

namespace ventaro {

BreathTracker::Direction BreathTracker::directionOf(double flow) {
    if (flow > 0) return Direction::inspiratory;
    if (flow < 0) return Direction::expiratory;
    return Direction::hold;
}

bool BreathTracker::breathInProgressCounts() const {
    switch (direction_) {
        case Direction::inspiratory:
            return threshold_ < volume_;
        case Direction::expiratory:
            return volume_ < -threshold_;
        case Direction::hold:
            break;
    }
    return true;
}

bool BreathTracker::update(double flow, double time) {
    const Direction direction = directionOf(flow);
    if (!previous_) {
        previous_ = Sample{flow, time};
        direction_ = direction;
        return false;
    }
    const double step = time - previous_->time;
    const bool ended = direction != direction_ && breathInProgressCounts();
    if (ended) {
        finished_.push_back(direction_);
        // The new breath starts from zero flow halfway through the step.
        volume_ = flow * step * 0.5;
    } else {
        // Also runs when a breath too small to count changes direction: its volume carries on, so
        // opposite flow first cancels what was gathered.
        volume_ += step * (previous_->flow + flow) * 0.5;
    }
    direction_ = direction;
    previous_ = Sample{flow, time};
    return ended;
}

}  // namespace ventaro
