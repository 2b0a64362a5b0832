/*
 * Derives both labels on each call from the stored optionals, so a label cannot disagree with its
 * number.
 */
#include "VentaroSessions/TrainingResult.h"

namespace ventaro {

BreathingQuality TrainingResult::quality() const {
    return compliance ? breathingQuality(*compliance) : BreathingQuality::unknown;
}

std::optional<std::string_view> TrainingResult::grade() const {
    if (!score) return std::nullopt;
    // Bounds fall from the top: 94 misses 95 and is "Good".
    if (*score >= 95) return "Perfect";
    if (*score >= 70) return "Good";
    if (*score >= 50) return "Fair";
    return "Poor";
}

}  // namespace ventaro
