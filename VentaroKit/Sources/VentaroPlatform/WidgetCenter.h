#pragma once

// The widget service: asks every widget of the app to read its data again. StampFileWidgetCenter
// is the desktop backend; RecordingWidgetCenter counts requests for tests.

namespace ventaro {

class WidgetCenter {
public:
    virtual ~WidgetCenter() = default;
    // Never throws: a widget that misses one reload catches up at its next.
    virtual void reloadAllTimelines() = 0;
};

}  // namespace ventaro
