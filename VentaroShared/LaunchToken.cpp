/*
 * Builds the environment that hands a launch token to a new process, and makes the X11 form of
 * such a token. A caller on X11 can pass the result of startupID() to environment().
 */
#include "VentaroShared/LaunchToken.h"

#include <atomic>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace ventaro::LaunchToken {

QProcessEnvironment environment(const QByteArray& token) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    const QString startupID = QStringLiteral("DESKTOP_STARTUP_ID");
    const QString activationToken = QStringLiteral("XDG_ACTIVATION_TOKEN");
    // Both variables go, whatever the platform, so a token this process inherited is not passed on
    // when the new one is empty.
    variables.remove(startupID);
    variables.remove(activationToken);
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!token.isEmpty()) variables.insert(x11 ? startupID : activationToken, QString::fromLatin1(token));
    return variables;
}

QByteArray startupID(std::uint32_t time) {
    static std::atomic<unsigned> count{0};
    const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    // The atomic count keeps ids apart when two launches share a time: program "app" with process
    // 42 gives app-42-1_TIME98765, then app-42-2_TIME98765.
    return program + '-' + QByteArray::number(QCoreApplication::applicationPid()) + '-' +
           QByteArray::number(++count) + "_TIME" + QByteArray::number(time);
}

}  // namespace ventaro::LaunchToken
