#pragma once

// The breathing circle's size through a phase: it grows over a breath in, shrinks over a breath
// out and stands still during fast and free breathing.

#include "VentaroCore/Exercise.h"

namespace ventaro::BreathingCircle {

// The circle's scale (0.4…1 over a phase) from the share of the phase still to run (1 at its
// start, 0 at its end); 0.7 when it stands still or the share is not finite.
double scale(Exercise::Direction direction, Exercise::Ventilation ventilation, double remaining);

}  // namespace ventaro::BreathingCircle
