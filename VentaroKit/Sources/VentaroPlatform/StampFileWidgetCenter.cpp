#include "VentaroPlatform/StampFileWidgetCenter.h"

#include <stdexcept>

#include <QUuid>

#include "VentaroPlatform/AtomicFile.h"

namespace ventaro {

void StampFileWidgetCenter::reloadAllTimelines() {
    // A fresh token, so two reloads within one clock tick still differ.
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    try {
        writeAtomically(file_, std::string_view(token.constData(), static_cast<std::size_t>(token.size())));
    } catch (const std::runtime_error&) {
        // Dropped: the earlier stamp stays, and the widget reloads at the next change.
    }
}

}  // namespace ventaro
