#pragma once

// Exercises for tests: one with every optional field set, one with none.

#include "VentaroCore/Exercise.h"

namespace ventaro::testing {

Exercise fullExercise();
Exercise bareExercise();

}  // namespace ventaro::testing
