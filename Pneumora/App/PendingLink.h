#pragma once

// The one slot through which code running in the app's process (App Intents, a link handed over
// by a second process) passes a link to the root view, which routes it when it first appears and
// whenever the link changes. Main thread only.

#include <optional>

#include <QObject>

#include "VentaroShared/VentaroLink.h"

namespace ventaro {

class PendingLink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The process's slot, made at first use.
    static PendingLink& shared();

    const std::optional<VentaroLink>& link() const { return link_; }
    // Notifies unless the link equals the pending one.
    void setLink(std::optional<VentaroLink> link);

signals:
    void linkChanged();

private:
    std::optional<VentaroLink> link_;
};

}  // namespace ventaro
