#include "VentaroWidgets/AppLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ventaro::AppLauncher {

void open(const QString& link) {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/pneumora");
    const QString program = QFileInfo(beside).isExecutable() ? beside : QStandardPaths::findExecutable(QStringLiteral("pneumora"));
    if (!program.isEmpty() && QProcess::startDetached(program, {link})) return;
    QDesktopServices::openUrl(QUrl(link));
}

}  // namespace ventaro::AppLauncher
