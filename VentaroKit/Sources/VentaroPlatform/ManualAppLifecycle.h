#pragma once

// An app lifecycle for tests, moved by hand.

#include "VentaroPlatform/AppLifecycle.h"

namespace ventaro {

class ManualAppLifecycle final : public AppLifecycle {
public:
    using AppLifecycle::AppLifecycle;

    void enterBackground() { moveTo(true); }
    void enterForeground() { moveTo(false); }
};

}  // namespace ventaro
