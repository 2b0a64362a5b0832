#pragma once

namespace ventaro::Units {

// hPa → cmH₂O. The one factor used wherever a pressure is shown, stored or compared in cmH₂O.
constexpr double cmH2OPerHectopascal = 1.01974428892;

constexpr double cmH2O(double hectopascal) { return hectopascal * cmH2OPerHectopascal; }

// Joules in one cmH₂O·L; breath work applies it to hPa above the zero, unconverted.
constexpr double joulesPerCmH2OLitre = 0.0980665;

}  // namespace ventaro::Units
