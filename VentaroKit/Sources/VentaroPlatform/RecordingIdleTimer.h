/*
 * Appends each requested value to a public list, so repeated requests stay visible.
 */
#pragma once

#include <vector>

#include "VentaroPlatform/IdleTimer.h"

namespace ventaro {

class RecordingIdleTimer final : public IdleTimer {
public:
    void setDisabled(bool disabled) override { calls.push_back(disabled); }
    std::vector<bool> calls;
};

}  // namespace ventaro
