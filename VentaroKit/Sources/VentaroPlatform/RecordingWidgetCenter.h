/*
 * Counts reload requests in a public integer and does nothing else.
 */
#pragma once

#include "VentaroPlatform/WidgetCenter.h"

namespace ventaro {

class RecordingWidgetCenter final : public WidgetCenter {
public:
    void reloadAllTimelines() override { ++reloads; }
    int reloads = 0;
};

}  // namespace ventaro
