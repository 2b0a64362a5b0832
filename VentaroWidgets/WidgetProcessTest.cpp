// The widget program as the desktop runs it, beside the app: the app writes an activity into the
// app-group container, and the program shows it as a notification on the session bus (a stand-in
// service records the calls) until the activity ends; --grab draws every family and presentation.

#include <QDBusConnection>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroPlatform/FileActivityService.h"
#include "VentaroShared/AppGroup.h"
#include "VentaroShared/SessionActivityAttributes.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroWidgets/WidgetTestSupport.h"

namespace ventaro {
namespace {

using fixtures::waitUntil;

class WidgetProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The app-group container of the app and the program, both under one data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("PNEUMORA_SCRIPTED_DEVICES"));
        folder = appGroupContainer(AppGroup::defaultIdentifier) / FileActivityService::folderName;
    }
    void TearDown() override {
        if (widgets.state() != QProcess::NotRunning) {
            widgets.kill();
            widgets.waitForFinished(5000);
        }
        qunsetenv("XDG_DATA_HOME");
    }

    void start(const QStringList& arguments) {
        widgets.setProcessEnvironment(environment);
        widgets.start(QStringLiteral(WIDGETS_EXECUTABLE), arguments);
        ASSERT_TRUE(widgets.waitForStarted(10000));
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::filesystem::path folder;
    QProcess widgets;
};

TEST_F(WidgetProcessTest, ShowsTheRunningActivityAsANotificationUntilItEnds) {
    test::SessionBus bus;
    if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    QDBusConnection service = QDBusConnection::connectToBus(bus.address(), QStringLiteral("notification-service"));
    test::NotificationRecorder recorder;
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &recorder,
                                       QDBusConnection::ExportAllSlots));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());

    FileActivityService app(folder);
    const std::string id = app.request(SessionActivityAttributes{"Lung test"}.toJson(),
                                       SessionActivityAttributes::ContentState{"Set the dials", std::nullopt, std::nullopt, false}.toJson());
    start({});
    ASSERT_TRUE(waitUntil([&] { return !recorder.shown.empty(); }, 20000));
    EXPECT_EQ(recorder.shown[0].summary, "Lung test");
    EXPECT_EQ(recorder.shown[0].body, "Set the dials");

    app.update(id, SessionActivityAttributes::ContentState{"Breathe out as hard as you can", std::nullopt, std::nullopt, false}.toJson(), [] {});
    ASSERT_TRUE(waitUntil([&] { return recorder.shown.size() >= 2; }));
    EXPECT_EQ(recorder.shown[1].replaces, 1u);
    EXPECT_EQ(recorder.shown[1].body, "Breathe out as hard as you can");

    app.end(id, [] {});
    ASSERT_TRUE(waitUntil([&] { return !recorder.closed.empty(); }));
    EXPECT_EQ(recorder.closed.front(), 1u);
    EXPECT_EQ(widgets.state(), QProcess::Running);
    QDBusConnection::disconnectFromBus(QStringLiteral("notification-service"));
}

TEST_F(WidgetProcessTest, GrabDrawsEveryFamilyAndEveryPresentation) {
    FileActivityService app(folder);
    app.request(SessionActivityAttributes{"Static apnea test"}.toJson(),
                SessionActivityAttributes::ContentState{"Hold", Date::now() + 95, std::nullopt, false}.toJson());
    const QString pictures = home.filePath(QStringLiteral("pictures"));
    start({QStringLiteral("--grab"), pictures});
    ASSERT_TRUE(widgets.waitForFinished(60000));
    EXPECT_EQ(widgets.exitCode(), 0) << widgets.readAllStandardError().toStdString();
    for (const char* name : {"today-small", "today-medium", "today-rectangular", "today-circular", "today-inline",
                             "activity-lockscreen", "activity-expanded", "activity-compact", "activity-minimal"})
        EXPECT_TRUE(QFileInfo(QDir(pictures).filePath(QLatin1String(name) + QStringLiteral(".png"))).size() > 0) << name;
}

TEST_F(WidgetProcessTest, AnUnknownFamilyIsRefusedWithTheUsage) {
    start({QStringLiteral("today"), QStringLiteral("--family"), QStringLiteral("huge")});
    ASSERT_TRUE(widgets.waitForFinished(20000));
    EXPECT_EQ(widgets.exitCode(), 2);
    EXPECT_NE(widgets.readAllStandardError().indexOf("Unknown widget family: huge"), -1);
}

}  // namespace
}  // namespace ventaro
