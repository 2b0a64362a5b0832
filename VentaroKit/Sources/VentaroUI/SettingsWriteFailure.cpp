/*
 * Listens for the store's refusal only while the write runs; the handler captures a local, so it
 * is disconnected before returning.
 */
#include "VentaroUI/SettingsWriteFailure.h"

namespace ventaro {

QString settingsWriteFailure(ProfileStore& store, const std::function<void()>& write) {
    QString failure;
    const QMetaObject::Connection watch =
        QObject::connect(&store, &ProfileStore::saveFailed, [&failure](const QString& reason) { failure = reason; });
    write();
    QObject::disconnect(watch);
    return failure;
}

}  // namespace ventaro
