// Runs the pneumora program itself, offscreen, in folders of its own.

#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Pneumora/App/SingleInstance.h"
#include "Pneumora/History/HistoryTestSupport.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroShared/AppGroup.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"
#include "VentaroUI/QmlTestSupport.h"

namespace ventaro {
namespace {

using fixtures::waitUntil;

constexpr int runMs = 60000;

class PneumoraProcessTest : public ::testing::Test {
protected:
    PneumoraProcessTest() {
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.remove("PNEUMORA_SCRIPTED_DEVICES");
    }

    // The offscreen display is one screen of this size in device pixels, with the desktop's text
    // scaled by the font resolution (96 is 1.0, 144 is 1.5).
    void useScreen(QSize size, int fontDpi = 96) {
        QFile config(home.filePath("screen.json"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                         .arg(size.width())
                         .arg(size.height())
                         .toUtf8());
        config.close();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
        environment.insert("QT_FONT_DPI", QString::number(fontDpi));
    }

    // Runs the program to its end; its exit code, or -1 when it did not end by itself.
    int run(const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PNEUMORA_EXECUTABLE), arguments);
        if (!process.waitForFinished(runMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return finish();
    }
    // Runs the program while this process's event loop turns, as a server here needs.
    int runServed(const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PNEUMORA_EXECUTABLE), arguments);
        if (!waitUntil([this] { return process.state() == QProcess::NotRunning; }, runMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return finish();
    }
    int finish() {
        errors = QString::fromUtf8(process.readAllStandardError());
        output = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
    QString errors;
    QString output;
};

TEST_F(PneumoraProcessTest, OnTheScriptedDevicesTheWindowOpensAndIsPictured) {
    useScreen({1920, 1080});
    const QString picture = home.filePath("window.png");
    ASSERT_EQ(run({"--scripted-devices", "--grab", picture}), 0) << errors.toStdString();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 390);
    EXPECT_EQ(image.height(), 844);
}

TEST_F(PneumoraProcessTest, TheWindowOpensInsideALaptopScreenAtEveryTextScale) {
    struct Case {
        int fontDpi;
        QSize picture;  // in device pixels
    };
    // The offscreen platform frames a window with 2 device pixels on each side; the frame too
    // stays on the screen.
    for (const Case& test : {Case{96, {390, 764}}, Case{144, {585, 765}}}) {
        SCOPED_TRACE(test.fontDpi);
        useScreen({1366, 768}, test.fontDpi);
        const QString picture = home.filePath("window.png");
        ASSERT_EQ(run({"--scripted-devices", "--grab", picture}), 0) << errors.toStdString();
        EXPECT_EQ(QImage(picture).size(), test.picture);
    }
}

// Scaled text leaves a phone-sized screen fewer logical pixels than the narrowest layout: the
// window keeps that layout's size and lets the screen cut it instead.
TEST_F(PneumoraProcessTest, OnASmallScreenWithScaledTextTheWindowKeepsItsSmallestSize) {
    useScreen({360, 640}, 144);
    const QString picture = home.filePath("window.png");
    ASSERT_EQ(run({"--scripted-devices", "--grab", picture}), 0) << errors.toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(540, 660));  // 360 x 440 logical pixels
}

TEST_F(PneumoraProcessTest, ADatabaseThatCannotOpenStopsTheAppWithoutAWindow) {
    // The data folder is a file, so no store can be made in it.
    QFile blocker(home.filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString picture = home.filePath("window.png");
    const int code = run({"--grab", picture});
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1);
    EXPECT_TRUE(errors.contains("Could not open the history database: ")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(picture));
}

// Other programs can write into the app-group folder. Whatever stands there in place of the
// settings, the widgets' stamp or the settings of the deliverables, the app starts (a FIFO once
// kept it from ever showing a window, a link to /dev/zero or a huge file crashed it); a damaged
// settings file is said and kept aside.
TEST_F(PneumoraProcessTest, TheAppStartsBesideHostileFilesInTheSharedFolder) {
    const QString group = home.filePath("data/group.app.pneumora");
    ASSERT_TRUE(QDir().mkpath(group));
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/Pneumora")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(group + "/widgets.stamp").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", home.filePath("data/Pneumora/Info.json")));
    const QString settings = group + "/defaults.json";
    const std::function<void()> hostileSettings[] = {
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link("/dev/zero", settings)); },
        [&] {
            QFile huge(settings);
            ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
            huge.write(QByteArray(18 * 1024 * 1024, '{'));
        },
    };
    for (std::size_t i = 0; i < std::size(hostileSettings); ++i) {
        SCOPED_TRACE(i);
        QFile::remove(settings);
        hostileSettings[i]();
        const QString picture = home.filePath("window.png");
        QFile::remove(picture);
        ASSERT_EQ(run({"--grab", picture}), 0) << errors.toStdString();
        EXPECT_TRUE(QFile::exists(picture));
    }
    EXPECT_TRUE(errors.contains("It is kept as defaults.damaged.json")) << errors.toStdString();
    EXPECT_EQ(QFileInfo(group + "/defaults.damaged.json").size(), 18 * 1024 * 1024);
}

TEST_F(PneumoraProcessTest, AHistoryThatIsNoFileStopsTheAppAtOnce) {
    const QString group = home.filePath("data/group.app.pneumora");
    ASSERT_TRUE(QDir().mkpath(group));
    ASSERT_EQ(::mkfifo(QFile::encodeName(group + "/default.store").constData(), 0600), 0);
    const int code = run({"--grab", home.filePath("window.png")});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(errors.contains("Could not open the history database: ")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("default.store is not a regular file")) << errors.toStdString();
}

// A home or a data folder reached through a link (a linked /home, a folder on another disk): the
// app starts there, with an empty history file as with none, and the intents read the history; a
// link in place of the history file is still refused and what it leads to left as it was.
TEST_F(PneumoraProcessTest, AHomeOrDataFolderReachedThroughALinkHoldsTheHistory) {
    const QString real = home.filePath("real");
    const QString linked = home.filePath("linked");
    const struct {
        const char* name;
        QString store;  // where the history file is in the real folder
    } cases[] = {
        {"home", real + "/.local/share/group.app.pneumora/default.store"},
        {"data folder", real + "/group.app.pneumora/default.store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.store).path()));
        ASSERT_TRUE(QFile::link(real, linked));
        if (QLatin1String(c.name) == QLatin1String("home")) {
            environment.insert("HOME", linked);
            environment.remove("XDG_DATA_HOME");
        } else {
            environment.insert("XDG_DATA_HOME", linked);
        }
        QFile empty(c.store);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        const auto intent = [&](const char* name) {
            QProcessEnvironment offscreen = environment;
            environment.insert("QT_QPA_PLATFORM", "minimal");
            const int code = run({"intent", name});
            environment = offscreen;
            return code;
        };
        EXPECT_EQ(intent("streak"), 0) << errors.toStdString();
        EXPECT_EQ(output, "Your streak is 0 days.\n");
        EXPECT_EQ(QFileInfo(c.store).size(), 0);

        const QString picture = home.filePath("window.png");
        QFile::remove(picture);
        ASSERT_EQ(run({"--grab", picture}), 0) << errors.toStdString();
        EXPECT_TRUE(QFile::exists(picture));
        {
            ModelContainer container = test::openStore(c.store.toStdString());
            container.mainContext().insert(fixtures::timerOnlySession(QtClock().now() - 60));
            container.mainContext().save();
        }
        EXPECT_EQ(intent("streak"), 0) << errors.toStdString();
        EXPECT_EQ(output, "Your streak is 1 day.\n");
        EXPECT_EQ(run({"--grab", picture}), 0) << errors.toStdString();

        const QString elsewhere = home.filePath("elsewhere.store");
        ASSERT_TRUE(QFile::rename(c.store, elsewhere));
        ASSERT_TRUE(QFile::link(elsewhere, c.store));
        QFile target(elsewhere);
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        const QByteArray before = target.readAll();
        target.close();
        EXPECT_EQ(run({"--grab", picture}), 1);
        EXPECT_TRUE(errors.contains("default.store is not a regular file")) << errors.toStdString();
        EXPECT_EQ(intent("streak"), 1);
        EXPECT_TRUE(errors.contains("default.store is not a regular file")) << errors.toStdString();
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), before);
        for (const char* suffix : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(QFile::exists(elsewhere + suffix)) << suffix;

        ASSERT_TRUE(QDir(real).removeRecursively());
        ASSERT_TRUE(QFile::remove(linked));
        ASSERT_TRUE(QFile::remove(elsewhere));
    }
}

TEST_F(PneumoraProcessTest, AnUnknownArgumentIsRefused) {
    EXPECT_EQ(run({"--no-such-option"}), 2);
    EXPECT_TRUE(errors.startsWith("Unexpected argument: --no-such-option")) << errors.toStdString();
}

TEST_F(PneumoraProcessTest, TheAnsweringIntentsPrintTheirAnswerWithoutAWindow) {
    // No display at all: an intent that tried to open a window would fail.
    environment.insert("QT_QPA_PLATFORM", "minimal");
    EXPECT_EQ(run({"intent", "streak"}), 0) << errors.toStdString();
    EXPECT_EQ(output, "Your streak is 0 days.\n");
    EXPECT_EQ(run({"intent", "static-best"}), 0) << errors.toStdString();
    EXPECT_EQ(output, "There is no static apnea test yet. Take one in Freediving.\n");
    EXPECT_EQ(run({"intent", "dance"}), 2);
    EXPECT_TRUE(errors.startsWith("Unexpected intent: dance")) << errors.toStdString();
    EXPECT_EQ(run({"intent", "open-sport", "chess"}), 1);
    EXPECT_EQ(errors, "No sport matches “chess”.\n");
}

TEST_F(PneumoraProcessTest, AnOpeningIntentHandsItsLinkToTheRunningApp) {
    SingleInstance app;  // stands for the running app, at the socket the program looks for
    ASSERT_TRUE(app.listen(home.filePath("pneumora-links")));
    QByteArray received;
    QObject::connect(&app, &SingleInstance::linkReceived, [&](const QByteArray& text) { received = text; });
    EXPECT_EQ(runServed({"intent", "open-sport", "Rowing"}), 0) << errors.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, "pneumora://category?id=rowing");
    EXPECT_EQ(output, "");
}

TEST_F(PneumoraProcessTest, AnIntentForANewUserCreatesNoHistory) {
    environment.insert("QT_QPA_PLATFORM", "minimal");
    for (const char* intent : {"streak", "static-best"}) {
        EXPECT_EQ(run({"intent", intent}), 0) << intent;
        EXPECT_EQ(errors, "") << intent;
    }
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) EXPECT_FALSE(files.next().contains("store")) << files.filePath().toStdString();
}

TEST_F(PneumoraProcessTest, ARunOnTheScriptedDevicesHandsItsLinksToTheScriptedApp) {
    environment.insert("QT_QPA_PLATFORM", "minimal");
    environment.insert("PNEUMORA_SCRIPTED_DEVICES", "1");
    SingleInstance userApp;
    SingleInstance scriptedApp;
    ASSERT_TRUE(userApp.listen(home.filePath("pneumora-links")));
    ASSERT_TRUE(scriptedApp.listen(home.filePath("pneumora-scripted-links")));
    QByteArrayList toUser;
    QByteArrayList toScripted;
    QObject::connect(&userApp, &SingleInstance::linkReceived, [&](const QByteArray& text) { toUser.push_back(text); });
    QObject::connect(&scriptedApp, &SingleInstance::linkReceived, [&](const QByteArray& text) { toScripted.push_back(text); });

    EXPECT_EQ(runServed({"intent", "open-sport", "Rowing"}), 0) << errors.toStdString();
    EXPECT_EQ(runServed({"pneumora://today"}), 0) << errors.toStdString();
    EXPECT_TRUE(waitUntil([&] { return toScripted.size() == 2; }));
    EXPECT_EQ(toScripted, (QByteArrayList{"pneumora://category?id=rowing", "pneumora://today"}));
    EXPECT_TRUE(toUser.isEmpty());
}

// A start that finds the app running hands its link over and says so, rather than ending without
// a word.
TEST_F(PneumoraProcessTest, AStartThatFindsTheAppRunningSaysItOpenedItThere) {
    environment.insert("QT_QPA_PLATFORM", "minimal");
    SingleInstance app;
    ASSERT_TRUE(app.listen(home.filePath("pneumora-links")));
    QByteArrayList received;
    QObject::connect(&app, &SingleInstance::linkReceived, [&](const QByteArray& text) { received.push_back(text); });
    for (const QStringList& arguments : {QStringList{"pneumora://today"}, QStringList{}}) {
        EXPECT_EQ(runServed(arguments), 0) << errors.toStdString();
        EXPECT_EQ(output, "Pneumora is already running; opened it there\n");
    }
    EXPECT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QByteArrayList{"pneumora://today"});  // a plain start only brings the window up
}

// A start says it opened the running app only once the app took its link: also while others hold
// every connection the app takes at once; and when the app does not answer (its thread busy), the
// start says so and fails.
TEST_F(PneumoraProcessTest, AStartSaysItOpenedTheRunningAppOnlyWhenTheAppTookTheLink) {
    environment.insert("QT_QPA_PLATFORM", "minimal");
    SingleInstance app;
    ASSERT_TRUE(app.listen(home.filePath("pneumora-links")));
    QByteArrayList received;
    QObject::connect(&app, &SingleInstance::linkReceived,
                     [&](const QByteArray& text) { received.push_back(text); });
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < SingleInstance::maxConnections + 8; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(home.filePath("pneumora-links"));
        QCoreApplication::processEvents();
    }

    EXPECT_EQ(runServed({"pneumora://today"}), 0) << errors.toStdString();
    EXPECT_EQ(output, "Pneumora is already running; opened it there\n");
    EXPECT_TRUE(waitUntil([&] { return !received.isEmpty(); }));

    EXPECT_EQ(run({"pneumora://today"}), 1);  // this process serves no events meanwhile
    EXPECT_EQ(output, "");
    EXPECT_TRUE(errors.contains("Pneumora is already running but did not answer; try again\n"))
        << errors.toStdString();
    QDeadlineTimer settle(500);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(received, QByteArrayList{"pneumora://today"});
}

// The intents of a run on the scripted devices read that run's history, not the user's.
TEST_F(PneumoraProcessTest, AScriptedIntentReadsTheScriptedHistory) {
    environment.insert("QT_QPA_PLATFORM", "minimal");
    // Where a scripted run keeps its data: Qt's test locations under the home folder.
    const std::filesystem::path store =
        std::filesystem::path(home.filePath(".qttest/share").toStdString()) / AppGroup::id() / "default.store";
    std::filesystem::create_directories(store.parent_path());
    {
        ModelContainer container = test::openStore(store);
        container.mainContext().insert(fixtures::timerOnlySession(QtClock().now() - 60));
        container.mainContext().save();
    }
    environment.insert("PNEUMORA_SCRIPTED_DEVICES", "1");
    EXPECT_EQ(run({"intent", "streak"}), 0) << errors.toStdString();
    EXPECT_EQ(output, "Your streak is 1 day.\n");
    environment.remove("PNEUMORA_SCRIPTED_DEVICES");
    EXPECT_EQ(run({"intent", "streak"}), 0) << errors.toStdString();
    EXPECT_EQ(output, "Your streak is 0 days.\n");
}

}  // namespace
}  // namespace ventaro
