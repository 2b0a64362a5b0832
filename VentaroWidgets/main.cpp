// The widget program: the running session's Live Activity (a window above the others and a desktop
// notification), the Today widget in a small window, or pictures of both. It reads what the app
// writes into the app-group container and writes nothing itself.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QDBusConnection>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>

#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroPlatform/FileActivityService.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroPlatform/StampFileWidgetCenter.h"
#include "VentaroShared/AppGroup.h"
#include "VentaroWidgets/ActivityNotification.h"
#include "VentaroWidgets/ActivityWatcher.h"
#include "VentaroWidgets/AppLauncher.h"
#include "VentaroWidgets/ClickTime.h"
#include "VentaroWidgets/LiveActivityPresenter.h"
#include "VentaroWidgets/TodayProvider.h"
#include "VentaroWidgets/TodayWidgetProgram.h"
#include "VentaroWidgets/WidgetOptions.h"
#include "VentaroWidgets/WidgetPictures.h"

Q_IMPORT_QML_PLUGIN(VentaroWidgetsPlugin)

namespace {

using namespace ventaro;

// The container the app writes into: the app group's, or the app's own folder without one.
std::filesystem::path sharedFolder() {
    return appGroupContainer(AppGroup::isAvailable() ? AppGroup::id() : std::string(AppGroup::appFolder));
}

TodayEntry entryNow(Date now) {
    return TodayProvider::entry(now);
}

Date reloadMoment(Date now) {
    return TodayProvider::reloadMoment(now, Calendar::current());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    // The app-group settings file of the extension is looked up by this name.
    QGuiApplication::setApplicationName(QString::fromUtf8(AppGroup::extensionFolder.data(),
                                                          static_cast<qsizetype>(AppGroup::extensionFolder.size())));
    QGuiApplication::setDesktopFileName(QStringLiteral("pneumora-widgets"));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    const auto parsed = WidgetOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n%s\n", parsed.error.c_str(), WidgetOptions::usage().c_str());
        return 2;
    }
    const WidgetOptions& options = *parsed.options;
    // A run of the app on the scripted devices keeps its data apart; the widget can show it.
    if (qEnvironmentVariable("PNEUMORA_SCRIPTED_DEVICES") == QLatin1String("1")) QStandardPaths::setTestModeEnabled(true);

    QtClock clock;
    ClickTime clicks;
    application.installEventFilter(&clicks);
    // A click names its launch; a notification service may give a token of its own instead.
    const auto open = [&clicks](const QString& link, const QByteArray& token = {}) {
        AppLauncher::open(link, token.isEmpty() ? clicks.launchToken() : token);
    };
    const std::filesystem::path folder = sharedFolder();

    if (options.mode == WidgetOptions::Mode::grab) {
        ActivityWatcher activities(folder / FileActivityService::folderName);
        SessionActivityModel activity(clock);
        activity.setActivity(activities.current());
        TodayWidgetModel today;
        today.setEntry(entryNow(clock.now()));
        QQmlApplicationEngine engine;
        return WidgetPictures::save(engine, today, activity, QString::fromStdString(options.grabFolder)) ? 0 : 1;
    }

    if (options.mode == WidgetOptions::Mode::today) {
        TodayWidgetProgram today(clock, entryNow, reloadMoment, folder / StampFileWidgetCenter::fileName,
                                 QString::fromStdString(options.family), [&open](const QString& link) { open(link); });
        if (!today.show()) return 1;
        QObject::connect(&today.engine(), &QQmlApplicationEngine::quit, &application, &QGuiApplication::quit);
        return QGuiApplication::exec();
    }

    ActivityWatcher activities(folder / FileActivityService::folderName);
    ActivityNotification notification(QDBusConnection::sessionBus());
    LiveActivityPresenter presenter(clock, activities, notification);
    QObject::connect(&presenter, &LiveActivityPresenter::linkActivated, open);
    // After the model its window reads, so it goes first.
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("activity"), QVariant::fromValue(&presenter.model())}});
    engine.load(WidgetPictures::viewUrl(QStringLiteral("ActivityWindow")));
    if (engine.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}
