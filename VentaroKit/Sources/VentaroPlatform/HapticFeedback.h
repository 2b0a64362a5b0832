#pragma once

// Haptic feedback the session screens play. A desktop has no vibration motor (SilentHaptics);
// tests record what was played (RecordingHaptics).

namespace ventaro {

enum class Haptic { lightImpact, mediumImpact, successNotification, warningNotification };

class HapticFeedback {
public:
    virtual ~HapticFeedback() = default;
    virtual void play(Haptic haptic) = 0;
};

}  // namespace ventaro
