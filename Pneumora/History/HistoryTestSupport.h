#pragma once

// Saved training sessions for the History tests: one with the trainer, a trace, breaths, three
// vital traces and breath holds; one run on the timer alone.

#include <memory>

#include "VentaroStorage/TrainingRecord.h"

namespace ventaro::fixtures {

// 2026-03-05 09:07 in Berlin.
inline constexpr Date sessionDate{794'390'820};

// "Box 4:4 / calm", expert, dial C/4, 88% on pattern, score 91; 4 breaths (the third peaks at
// 50 hPa), a 300 s trace of 3000 points, heart rate, SpO₂ (falling 5 points 25 s after each
// hold) and perfusion, three rounds of breathing and a 40 s hold.
std::shared_ptr<TrainingRecord> detailedSession(Date date = sessionDate);
// "Recovery breathing", beginner, 5:00, no compliance, no breaths, no blobs.
std::shared_ptr<TrainingRecord> timerOnlySession(Date date = sessionDate);

}  // namespace ventaro::fixtures
