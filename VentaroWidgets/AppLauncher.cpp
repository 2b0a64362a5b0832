/*
 * Finds the app's executable and starts it detached with the link, falling back to the desktop's
 * link handler when no program is found or the start fails.
 */
#include "VentaroWidgets/AppLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "VentaroShared/LaunchToken.h"

namespace ventaro::AppLauncher {

QString program(const QString& folder) {
    const QDir here(folder);
    for (const QString& candidate : {here.filePath(QStringLiteral("pneumora")), here.filePath(QStringLiteral("../Pneumora/pneumora"))}) {
        const QFileInfo file(candidate);
        // The canonical path resolves symbolic links and the ".." of the second candidate.
        if (file.isFile() && file.isExecutable()) return file.canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("pneumora"));
}

void open(const QString& link, const QByteArray& token) {
    QProcess app;
    app.setProgram(program(QCoreApplication::applicationDirPath()));
    app.setArguments({link});
    app.setProcessEnvironment(LaunchToken::environment(token));
    // A detached start leaves the app running after the local QProcess is destroyed.
    if (!app.program().isEmpty() && app.startDetached()) return;
    QDesktopServices::openUrl(QUrl(link));
}

}  // namespace ventaro::AppLauncher
