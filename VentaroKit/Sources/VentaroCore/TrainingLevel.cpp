/*
 * Gives each training level its display title and its pressure and volume scales.
 */
#include "VentaroCore/TrainingLevel.h"

namespace ventaro {

std::string title(TrainingLevel level) {
    std::string text(rawValue(level));
    // The shift works only for ASCII a to z, which each raw value starts with.
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

double pressureScale(TrainingLevel level) {
    switch (level) {
        case TrainingLevel::beginner: return 0.5;
        case TrainingLevel::intermediate: return 0.7;
        // Leaving the switch here gives every path a return value.
        case TrainingLevel::expert: break;
    }
    return 0.9;
}

double volumeScale(TrainingLevel level) {
    switch (level) {
        case TrainingLevel::beginner: return 0.85;
        case TrainingLevel::intermediate: return 0.9;
        case TrainingLevel::expert: break;
    }
    return 0.95;
}

}  // namespace ventaro
