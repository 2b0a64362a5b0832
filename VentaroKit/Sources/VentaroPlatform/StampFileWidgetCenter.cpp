#include "VentaroPlatform/StampFileWidgetCenter.h"

#include <QSaveFile>
#include <QUuid>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

void StampFileWidgetCenter::reloadAllTimelines() {
    // A fresh token, so two reloads within one clock tick still differ.
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QSaveFile stamp(qtPath(file_));
    if (stamp.open(QIODevice::WriteOnly) && stamp.write(token) == token.size()) stamp.commit();
}

}  // namespace ventaro
