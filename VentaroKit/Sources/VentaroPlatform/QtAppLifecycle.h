#pragma once

// The app's lifecycle from the Qt application state: hidden or suspended is the background;
// inactive or active again, after the background, is the return to the foreground.

#include "VentaroPlatform/AppLifecycle.h"

namespace ventaro {

class QtAppLifecycle final : public AppLifecycle {
public:
    // Throws std::logic_error without a QGuiApplication.
    explicit QtAppLifecycle(QObject* parent = nullptr);
};

}  // namespace ventaro
