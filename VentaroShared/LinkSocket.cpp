/*
 * Names the link socket inside the user's runtime folder.
 */
#include "VentaroShared/LinkSocket.h"

#include <QStandardPaths>

namespace ventaro::LinkSocket {

QString path(bool scripted) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without this check the result would be a path in the root folder, "/pneumora-links".
    if (folder.isEmpty()) return {};
    return folder + (scripted ? QStringLiteral("/pneumora-scripted-links") : QStringLiteral("/pneumora-links"));
}

}  // namespace ventaro::LinkSocket
