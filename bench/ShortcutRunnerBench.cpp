// How soon the desktop search's runner answers a query that needs no history while a flood of
// history queries waits for a history that another process holds locked. The goal: well under
// 50 ms, however many wait. The runner speaks over a session bus of its own (a dbus-daemon this
// program starts and ends).

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "Pneumora/Shortcuts/ShortcutRunner.h"
#include "VentaroCore/Calendar.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/ManualClock.h"
#include "VentaroStorage/DatabaseError.h"

namespace {

using namespace ventaro;

QDBusMessage matchCall(const QString& query) {
    QDBusMessage message = QDBusMessage::createMethodCall(ShortcutRunner::serviceName, ShortcutRunner::objectPath,
                                                          QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"));
    message.setArguments({query});
    return message;
}

// The runner and the search share this thread: a short rest between turns, as a reply completes
// on the bus's own thread without an event here.
void waitFor(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents();
        QThread::usleep(100);
    }
}

void answerDuringAFlood(benchmark::State& state) {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        state.SkipWithError("no dbus-daemon");
        return;
    }
    // Its socket in a folder that goes with this program, however the daemon ends, and no folder
    // of services made in the user's runtime folder.
    const QTemporaryDir socketFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess bus;
    bus.setProcessEnvironment(environment);
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                       QStringLiteral("--print-address"), QStringLiteral("--address=unix:dir=") + socketFolder.path()});
    if (!bus.waitForStarted(10000) || !bus.waitForReadyRead(10000)) {
        state.SkipWithError("the bus did not start");
        return;
    }
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    {
        QDBusConnection server = QDBusConnection::connectToBus(address, QStringLiteral("runner"));
        QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("search"));
        ManualClock clock(Date{800'000'000});
        IntentContext context{clock, Calendar::current(),
                              []() -> std::optional<ModelContainer> { throw DatabaseError("database is locked"); },
                              [] { return std::make_unique<InMemoryDefaults>(); }};
        ShortcutRunner runner(context, [](const VentaroLink&, const QByteArray&) {});
        runner.publish(server);

        const int flood = static_cast<int>(state.range(0));
        for (auto _ : state) {
            std::vector<QDBusPendingCall> waiting;
            for (int i = 0; i < flood; ++i) waiting.push_back(client.asyncCall(matchCall(QStringLiteral("pneumora streak"))));
            const auto start = std::chrono::steady_clock::now();
            QDBusPendingCall sport = client.asyncCall(matchCall(QStringLiteral("Open Rowing in Pneumora")));
            waitFor([&] { return sport.isFinished(); });
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            waitFor([&] {
                for (const auto& call : waiting)
                    if (!call.isFinished()) return false;
                return true;
            });
        }
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("runner"));
    QDBusConnection::disconnectFromBus(QStringLiteral("search"));
    bus.kill();
    bus.waitForFinished();
}
BENCHMARK(answerDuringAFlood)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
