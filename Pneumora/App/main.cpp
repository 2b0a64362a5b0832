// The composition root: reads the command line, hands a link to an instance that already runs,
// builds the app on the real devices (or the scripted ones) and shows its window.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include "Pneumora/App/AppOptions.h"
#include "Pneumora/App/LinkLauncher.h"
#include "Pneumora/App/PendingLink.h"
#include "Pneumora/App/ScriptedDevices.h"
#include "Pneumora/App/SingleInstance.h"
#include "Pneumora/App/VentaroDesktopApp.h"
#include "Pneumora/App/WindowActivation.h"
#include "Pneumora/Shortcuts/IntentCommand.h"
#include "Pneumora/Shortcuts/ShortcutRunner.h"
#include "VentaroAudio/QtAudioServices.h"
#include "VentaroCore/Calendar.h"
#include "VentaroBluetoothCentral/QtBluetoothCentral.h"
#include "VentaroPlatform/AppGroupContainer.h"
#include "VentaroPlatform/AvahiServiceDiscovery.h"
#include "VentaroPlatform/DesktopFileOpener.h"
#include "VentaroPlatform/FileActivityService.h"
#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/QtAppLifecycle.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroPlatform/ScreenSaverIdleTimer.h"
#include "VentaroPlatform/SilentHaptics.h"
#include "VentaroPlatform/StampFileWidgetCenter.h"
#include "VentaroShared/AppGroup.h"
#include "VentaroShared/LinkSocket.h"
#include "VentaroShared/VentaroLink.h"
#include "VentaroStorage/StoreLocation.h"
#include "VentaroStorage/VentaroStorage.h"

Q_IMPORT_QML_PLUGIN(PneumoraPlugin)
Q_IMPORT_QML_PLUGIN(VentaroUIPlugin)

namespace {

using namespace ventaro;

constexpr int grabDelayMs = 300;  // lets the first reactions to the window settle on screen

bool hasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void routeLater(const QByteArray& text) {
    if (const auto link = VentaroLink::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))))
        PendingLink::shared().setLink(*link);
}

// Saves a picture of the window once it shows, then ends the program.
void grabWhenShown(QQuickWindow& window, const QString& file) {
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&window, file] {
        QTimer::singleShot(grabDelayMs, &window, [&window, file] {
            const bool saved = window.grabWindow().save(file);
            if (!saved) std::fprintf(stderr, "Could not save the picture of the window to %s\n", qPrintable(file));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }, Qt::SingleShotConnection);
}

// A settings file that was damaged or unreadable at start: said once, on the terminal and, when the
// window shows on a display, beside it.
void tellAboutSettings(const std::vector<std::string>& problems, bool grabbing) {
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        if (!hasDisplay() || grabbing) continue;
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Pneumora"), QString::fromStdString(problem));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextFormat(Qt::PlainText);
        box->show();
    }
}

std::optional<std::string> appGroup() {
    return AppGroup::isAvailable() ? std::optional(AppGroup::id()) : std::nullopt;
}

// "pneumora intent …": the shortcuts, without a window, on the data of the scripted devices when
// asked. Each intent reads the history and the shared settings for its one call.
int runIntent(int argc, char** argv, const std::vector<std::string>& arguments, bool scripted) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pneumora"));
    if (scripted) QStandardPaths::setTestModeEnabled(true);
    QtClock clock;
    const bool runner = arguments.size() == 1 && arguments.front() == IntentCommand::runnerCommand;
    // A search waits for nobody: its reads of the history never wait for a lock (the runner tries
    // again while other queries are answered).
    const auto historyWait = runner ? ShortcutRunner::readWait : defaultLockWait;
    const IntentContext context{
        .clock = clock,
        .calendar = Calendar::current(),
        .openHistory = [group = appGroup(), historyWait] {
            return IntentHistory::read(storeLocation::storeFile(group), historyWait);
        },
        .sharedDefaults = [] { return AppGroup::defaults(); },
    };
    if (runner) {
        ShortcutRunner shortcuts(context, [scripted](const VentaroLink& link, const QByteArray& token) {
            LinkLauncher::open(link, scripted, token);
        });
        if (!shortcuts.publish(QDBusConnection::sessionBus())) {
            std::fprintf(stderr, "Could not offer the shortcuts on the session bus.\n");
            return 1;
        }
        return QCoreApplication::exec();
    }
    // A command typed in a terminal passes on the token its launcher gave it, if any.
    const IntentCommandResult result = IntentCommand::run(arguments, context, [scripted](const VentaroLink& link) {
        return LinkLauncher::open(link, scripted, SingleInstance::activationToken());
    });
    std::fputs(result.output.c_str(), stdout);
    std::fputs(result.error.c_str(), stderr);
    return result.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const bool scriptedFromEnvironment = qEnvironmentVariable("PNEUMORA_SCRIPTED_DEVICES") == QLatin1String("1");
    if (argc > 1 && std::string_view(argv[1]) == "intent")
        return runIntent(argc, argv, {argv + 2, argv + argc}, scriptedFromEnvironment);

    // Widgets only for the message box of a failed start.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pneumora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pneumora"));

    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = AppOptions::parse(arguments, scriptedFromEnvironment);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n%s\n", parsed.error.c_str(), AppOptions::usage().c_str());
        return 2;
    }
    const AppOptions& options = *parsed.options;

    // A run on the scripted devices keeps its settings and history apart from the user's, and
    // takes links on a socket apart from the user's own instance. A run that only takes a picture
    // neither hands over nor takes links.
    if (options.scriptedDevices) QStandardPaths::setTestModeEnabled(true);
    SingleInstance instance;
    if (!options.grabFile) {
        const QString socket = LinkSocket::path(options.scriptedDevices);
        switch (SingleInstance::handOver(socket, options.link.value_or(std::string()))) {
        case SingleInstance::HandOver::taken:
            std::puts("Pneumora is already running; opened it there");
            return 0;
        case SingleInstance::HandOver::notTaken:
            std::fputs("Pneumora is already running but did not answer; try again\n", stderr);
            return 1;
        case SingleInstance::HandOver::noInstance:
            break;
        }
        instance.listen(socket);
    }
    if (options.link) routeLater(QByteArray::fromStdString(*options.link));
    QObject::connect(&instance, &SingleInstance::linkReceived, &routeLater);

    QtClock clock;
    const AppGroup::AppDefaults defaults = AppGroup::appDefaults();
    Defaults& standardDefaults = defaults.standardDefaults();
    const std::optional<std::string> group = appGroup();
    const auto sharedFolder = appGroupContainer(group ? *group : AppGroup::appFolder);
    StampFileWidgetCenter widgets(sharedFolder / StampFileWidgetCenter::fileName);
    FileActivityService activities(sharedFolder / FileActivityService::folderName);
    QtAppLifecycle lifecycle;
    ScreenSaverIdleTimer idleTimer;
    SilentHaptics haptics;
    DesktopFileOpener files;
    QtAudioServices audio(clock);

    // A run on the scripted devices keeps to a network of its own too.
    const std::unique_ptr<ServiceDiscovery> discovery =
        options.scriptedDevices ? std::unique_ptr<ServiceDiscovery>(std::make_unique<InProcessServiceDiscovery>(clock))
                                : std::make_unique<AvahiServiceDiscovery>();
    std::optional<ScriptedDevices> scripted;
    if (options.scriptedDevices) scripted.emplace(clock, standardDefaults);
    VoiceLibrary voices = VoiceLibrary::standard();
    // An import that the app's last run did not finish left hidden copies in the packs.
    voices.removeLeftovers();
    AppSetup setup{
        .clock = clock,
        .standardDefaults = standardDefaults,
        .sharedDefaults = defaults.sharedDefaults(),
        .trainerCentral = scripted ? scripted->takeTrainerCentral() : std::make_unique<QtBluetoothCentral>(),
        .oximeterCentral = scripted ? scripted->takeOximeterCentral() : std::make_unique<QtBluetoothCentral>(),
        .openHistory = [group] { return VentaroStorage::container(false, group, false); },
        .widgets = widgets,
        .lifecycle = lifecycle,
        .activities = activities,
        .idleTimer = idleTimer,
        .haptics = haptics,
        .files = files,
        .audio = audio,
        .voices = std::move(voices),
        .discovery = *discovery,
    };

    std::unique_ptr<VentaroDesktopApp> app;
    try {
        app = std::make_unique<VentaroDesktopApp>(std::move(setup));
    } catch (const StartupFailure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        if (hasDisplay()) QMessageBox::critical(nullptr, QStringLiteral("Pneumora"), QString::fromUtf8(failure.what()));
        return 1;
    }
    if (scripted) scripted->start(app->device(), app->oximeter());

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    QQuickWindow* window = app->show(engine);
    if (window == nullptr) {
        std::fprintf(stderr, "Could not load the window.\n");
        return 1;
    }
    lifecycle.follow(*window);
    QObject::connect(&instance, &SingleInstance::activationRequested, window,
                     [window](const QByteArray& token) { WindowActivation::bringForward(*window, token); });
    if (options.grabFile) grabWhenShown(*window, QString::fromStdString(*options.grabFile));
    tellAboutSettings(defaults.problems(), options.grabFile.has_value());
    return QApplication::exec();
}
