/*
 * Grades a compliance by the first lower bound it reaches, best first; NaN fails each comparison
 * and ends as unknown.
 */
#include "VentaroCore/BreathingQuality.h"

namespace ventaro {

BreathingQuality breathingQuality(double compliance) {
    if (compliance >= 0.95) return BreathingQuality::perfect;
    if (compliance >= 0.75) return BreathingQuality::good;
    if (compliance >= 0.5) return BreathingQuality::fair;
    if (compliance >= 0) return BreathingQuality::poor;
    return BreathingQuality::unknown;
}

}  // namespace ventaro
