/*
 * Appends each played haptic to a public list, in call order, repeats included.
 */
#pragma once

#include <vector>

#include "VentaroPlatform/HapticFeedback.h"

namespace ventaro {

class RecordingHaptics final : public HapticFeedback {
public:
    void play(Haptic haptic) override { played.push_back(haptic); }
    std::vector<Haptic> played;
};

}  // namespace ventaro
