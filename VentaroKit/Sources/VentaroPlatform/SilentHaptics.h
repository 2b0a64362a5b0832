#pragma once

#include "VentaroPlatform/HapticFeedback.h"

namespace ventaro {

// The desktop has nothing to vibrate.
class SilentHaptics final : public HapticFeedback {
public:
    void play(Haptic) override {}
};

}  // namespace ventaro
