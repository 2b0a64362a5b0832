#pragma once

// Keeps the widgets fresh: after every committed save of any history-store context in this process
// (a new, changed or deleted record, an import) and whenever the app goes to the background, all
// widget timelines are reloaded. Main thread only.

#include <QObject>

#include "VentaroPlatform/AppLifecycle.h"
#include "VentaroPlatform/WidgetCenter.h"
#include "VentaroStorage/Subscription.h"

namespace ventaro {

class WidgetSync : public QObject {
    Q_OBJECT

public:
    WidgetSync(WidgetCenter& widgets, AppLifecycle& lifecycle, QObject* parent = nullptr);

    // Installs the two observations; a second call adds nothing.
    void start();

private:
    WidgetCenter& widgets_;
    AppLifecycle& lifecycle_;
    bool started_ = false;
    Subscription saves_;
};

}  // namespace ventaro
