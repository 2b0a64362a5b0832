#pragma once

// The history database as the screens reach it: the context they share, the clock that dates new
// records, and a signal after every committed save of any context, on which live queries fetch
// again. Main thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "VentaroPlatform/Clock.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/Subscription.h"

namespace ventaro {

class HistoryStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app opens one history database at start-up.")

public:
    HistoryStore(ModelContext& context, const Clock& clock, QObject* parent = nullptr);

    ModelContext& context() const { return context_; }
    const Clock& clock() const { return clock_; }
    Date now() const { return clock_.now(); }

signals:
    void saved();

private:
    ModelContext& context_;
    const Clock& clock_;
    Subscription saves_;
};

}  // namespace ventaro
