#pragma once

// The process-wide switch that keeps the display from dimming and locking while the user is
// inactive. ScreenSaverIdleTimer is the desktop backend; RecordingIdleTimer records for tests.

namespace ventaro {

class IdleTimer {
public:
    virtual ~IdleTimer() = default;
    // True keeps the display awake, false lets it sleep again. Never throws.
    virtual void setDisabled(bool disabled) = 0;
};

}  // namespace ventaro
