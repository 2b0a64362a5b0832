/*
 * Posts a queued call to the application object, so the caller returns before announceSave runs,
 * even on the main thread.
 */
#include "VentaroStorage/SaveAnnouncement.h"

#include <QCoreApplication>

#include "VentaroStorage/ModelContext.h"

namespace ventaro {

void announceSaveOnMainThread(std::shared_ptr<const ModelContext> context) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [context = std::move(context)] { context->announceSave(); },
        Qt::QueuedConnection);
}

}  // namespace ventaro
