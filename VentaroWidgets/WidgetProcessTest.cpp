// The widget program as the desktop runs it, beside the app: the app writes an activity into the
// app-group container, and the program shows it as a notification on the session bus (a stand-in
// service records the calls) until the activity ends; --grab draws every family and presentation.

#include <sys/stat.h>

#include <fstream>

#include <QDBusConnection>
#include <QDir>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroPlatform/FileActivityService.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroShared/AppGroup.h"
#include "VentaroShared/LinkSocket.h"
#include "VentaroShared/SessionActivityAttributes.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/QmlTestSupport.h"
#include "VentaroWidgets/AppLauncher.h"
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

// Whatever other programs put in the shared folder in place of the files the widget reads, it
// starts and draws (a FIFO once kept it from ever starting, a link to /dev/zero crashed it).
TEST_F(WidgetProcessTest, TheWidgetStartsBesideHostileFilesInTheSharedFolder) {
    const QString group = qtPath(folder.parent_path());
    const QString data = home.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(group));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/VentaroWidgets")));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/Pneumora")));
    for (const QString& fifo : {group + QStringLiteral("/widgets.stamp"), group + QStringLiteral("/defaults.json"),
                                data + QStringLiteral("/VentaroWidgets/Info.json")})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << fifo.toStdString();
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), group + QStringLiteral("/default.store")));
    QFile huge(data + QStringLiteral("/Pneumora/Info.json"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(QByteArray(18 * 1024 * 1024, '['));
    huge.close();

    const QString pictures = home.filePath(QStringLiteral("pictures"));
    start({QStringLiteral("--grab"), pictures});
    ASSERT_TRUE(widgets.waitForFinished(60000));
    EXPECT_EQ(widgets.exitCode(), 0) << widgets.readAllStandardError().toStdString();
    EXPECT_GT(QFileInfo(QDir(pictures).filePath(QStringLiteral("today-small.png"))).size(), 0);
}

// Another program's database in write-ahead logging where the store belongs: the widget draws
// without reading it and leaves no log files beside it.
TEST_F(WidgetProcessTest, TheWidgetLeavesAnotherProgramsDatabaseWithoutATrace) {
    const std::filesystem::path store = folder.parent_path() / "default.store";
    std::filesystem::create_directories(folder.parent_path());
    test::execute(store, "PRAGMA journal_mode = WAL; PRAGMA application_id = 1234; CREATE TABLE notes (text TEXT)");
    ASSERT_FALSE(std::filesystem::exists(store.string() + "-wal"));

    const QString pictures = home.filePath(QStringLiteral("pictures"));
    start({QStringLiteral("--grab"), pictures});
    ASSERT_TRUE(widgets.waitForFinished(60000));
    EXPECT_EQ(widgets.exitCode(), 0) << widgets.readAllStandardError().toStdString();
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(store.string() + suffix)) << suffix;
}

// A data folder reached through a link (a linked home, a folder on another disk): the widget
// reads the history there, and an empty history file, as a new user's, as no history. The streak
// in the circular family tells the two apart.
TEST_F(WidgetProcessTest, TheWidgetReadsTheHistoryInADataFolderReachedThroughALink) {
    const QString real = home.filePath(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/group.app.pneumora")));
    ASSERT_TRUE(QFile::link(real, home.filePath(QStringLiteral("data"))));
    const std::filesystem::path store = filesystemPath(real + QStringLiteral("/group.app.pneumora/default.store"));
    std::ofstream{store};
    const auto circular = [&](const QString& pictures) {
        start({QStringLiteral("--grab"), pictures});
        EXPECT_TRUE(widgets.waitForFinished(60000));
        EXPECT_EQ(widgets.exitCode(), 0) << widgets.readAllStandardError().toStdString();
        return QImage(QDir(pictures).filePath(QStringLiteral("today-circular.png")));
    };
    const QImage noHistory = circular(home.filePath(QStringLiteral("empty")));
    EXPECT_EQ(std::filesystem::file_size(store), 0u);

    {
        ModelContainer container = test::openStore(store);
        HistoryArchive archive;
        archive.training = {test::trainingEntry(Date::now() - 60)};
        test::fillStore(container, archive);
    }
    const QImage streak = circular(home.filePath(QStringLiteral("streak")));
    ASSERT_FALSE(noHistory.isNull());
    ASSERT_FALSE(streak.isNull());
    EXPECT_NE(streak, noHistory);
}

TEST(AppLauncher, FindsTheAppInstalledBesideItAndInTheBuildTree) {
    QTemporaryDir root;
    const QDir top(root.path());
    const auto makeProgram = [&](const QString& path) {
        ASSERT_TRUE(top.mkpath(QFileInfo(top.filePath(path)).path()));
        QFile file(top.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    makeProgram(QStringLiteral("bin/pneumora"));
    makeProgram(QStringLiteral("build/Pneumora/pneumora"));
    ASSERT_TRUE(top.mkpath(QStringLiteral("build/VentaroWidgets")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("elsewhere")));
    EXPECT_EQ(AppLauncher::program(top.filePath(QStringLiteral("bin"))), QFileInfo(top.filePath(QStringLiteral("bin/pneumora"))).canonicalFilePath());
    EXPECT_EQ(AppLauncher::program(top.filePath(QStringLiteral("build/VentaroWidgets"))),
              QFileInfo(top.filePath(QStringLiteral("build/Pneumora/pneumora"))).canonicalFilePath());
    EXPECT_EQ(AppLauncher::program(top.filePath(QStringLiteral("elsewhere"))), QStandardPaths::findExecutable(QStringLiteral("pneumora")));
}

// A click of a widget shown for a run on the scripted devices: the app of the build tree, started
// with the widget's environment, hands the link to the scripted app's socket.
TEST(AppLauncher, AScriptedWidgetHandsItsLinkToTheScriptedApp) {
    QTemporaryDir home;
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Should the app start instead of handing over, it cannot open a history here and ends.
    QFile blocker(home.filePath(QStringLiteral(".qttest")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::pair<const char*, QString> variables[] = {
        {"PNEUMORA_SCRIPTED_DEVICES", QStringLiteral("1")}, {"XDG_RUNTIME_DIR", home.path()},
        {"HOME", home.path()}, {"QT_QPA_PLATFORM", QStringLiteral("offscreen")}};
    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const auto& [name, value] : variables) {
        saved.emplace_back(name, qgetenv(name));
        qputenv(name, QFile::encodeName(value));
    }
    QLocalServer scriptedApp;
    ASSERT_TRUE(scriptedApp.listen(LinkSocket::path(true)));
    QByteArray received;
    // The scripted app takes the token's and the link's lines and answers "+", as the app does;
    // the start confirms with "+" of its own, and the app says "+" once it has acted.
    QObject::connect(&scriptedApp, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = scriptedApp.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [&received, socket] {
            const bool hadBothLines = received.count('\n') >= 2;
            received += socket->readAll();
            if (!hadBothLines && received.count('\n') >= 2) socket->write("+");
            if (hadBothLines && received.endsWith("\n+")) socket->write("+");
        });
    });

    AppLauncher::open(QStringLiteral("pneumora://today"), {});
    EXPECT_TRUE(waitUntil([&] { return received.endsWith("\npneumora://today\n+"); }, 60000)) << received.toStdString();
    EXPECT_FALSE(QFile::exists(LinkSocket::path(false)));
    for (const auto& [name, value] : saved) value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

TEST_F(WidgetProcessTest, AnUnknownFamilyIsRefusedWithTheUsage) {
    start({QStringLiteral("today"), QStringLiteral("--family"), QStringLiteral("huge")});
    ASSERT_TRUE(widgets.waitForFinished(20000));
    EXPECT_EQ(widgets.exitCode(), 2);
    EXPECT_NE(widgets.readAllStandardError().indexOf("Unknown widget family: huge"), -1);
}

}  // namespace
}  // namespace ventaro
