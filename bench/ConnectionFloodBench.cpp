// How the window answers while another program floods the app's sockets with connections that
// hang up and come again at once: the sync port while the sync screen is open (over loopback) and
// the link socket of the running app. Each flood stops by itself after floodConnections
// connections or floodSeconds. "maxStallMs" is the longest gap between two turns of the event
// loop from the flood's start until its last connection is served; "connections" how many the
// flood made; "timersLeft" the clock's timers still running afterwards. After the flood a real
// device must still sync ("syncAfterMs"), and a later start must still hand its link over.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTemporaryDir>

#include "LongestStall.h"
#include "StoreFolder.h"

#include "Pneumora/App/SingleInstance.h"
#include "VentaroPlatform/InProcessServiceDiscovery.h"
#include "VentaroPlatform/QtClock.h"
#include "VentaroStorage/HistoryArchive.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroSync/HistorySyncService.h"

namespace {

using namespace ventaro;

constexpr int floodConnections = 160'000;
constexpr auto floodSeconds = std::chrono::seconds(10);

// Connects and hangs up at once, over and over, on threads of its own, until the count or the
// time is reached. Each connection is reset rather than closed, so the flood never runs out of
// local ports. Several threads, as a connection that finds the queue full waits a second to try
// again.
class Flood {
public:
    static constexpr int threads = 4;

    explicit Flood(const std::function<int()>& connectOnce) {
        const auto end = std::chrono::steady_clock::now() + floodSeconds;
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this, connectOnce, end] {
                while (made_ < floodConnections && std::chrono::steady_clock::now() < end) {
                    const int socket = connectOnce();
                    if (socket < 0) continue;
                    const linger reset{1, 0};
                    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                    ::close(socket);
                    ++made_;
                }
                ++finished_;
            });
        }
    }
    ~Flood() {
        for (std::thread& thread : threads_) thread.join();
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    bool isDone() const { return finished_ == threads; }
    int made() const { return made_; }

private:
    std::atomic<int> made_{0};
    std::atomic<int> finished_{0};
    std::vector<std::thread> threads_;
};

int connectTcp(quint16 port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    ::close(socket);
    return -1;
}

int connectLocal(const std::string& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    ::close(socket);
    return -1;
}

// Turns the event loop a little longer, so that the flood's last connections are served too.
double stallOf(const Flood& flood) {
    QElapsedTimer after;
    return longestStall([&] {
        if (!flood.isDone()) after.start();
        return flood.isDone() && after.elapsed() > 500;
    });
}

// Where the device listens, as its announcement says.
quint16 portOf(ServiceDiscovery& network, const SyncPeer& peer) {
    quint16 port = 0;
    const auto resolution =
        network.resolve(peer.endpoint, [&](const ServiceDiscovery::Address* address, const std::string&) {
            if (address) port = address->port;
        });
    turnUntil([&] { return port != 0; });
    return port;
}

bool hasState(const HistorySyncService& service, SyncSessionState::Kind kind) {
    return service.session() != nullptr && service.session()->state().kind == kind;
}

void syncPortFlood(benchmark::State& state) {
    const StoreFolder folder;
    QtClock clock;
    double stall = 0;
    int made = 0;
    double syncAfter = 0;
    for (auto _ : state) {
        ModelContainer macStore = openStore(folder.file("mac.store"));
        ModelContainer phoneStore = openStore(folder.file("phone.store"));
        HistoryArchive history;
        history.training.push_back(TrainingRecord(Date{7e8}, 1000001, "Box breathing", "intermediate", 600,
                                                  0.85, 72, 14.2, 61.5, 58, DialSetting{"C", "4"})
                                       .backingData());
        history.importRecords(macStore.mainContext(), 0);
        InProcessServiceDiscovery network(clock);
        HistorySyncService mac(macStore.mainContext(), "Mac", network, clock, QHostAddress::LocalHost);
        HistorySyncService phone(phoneStore.mainContext(), "Phone", network, clock, QHostAddress::LocalHost);
        mac.start();
        phone.start();
        turnUntil([&] { return mac.peers().size() == 1; });
        const quint16 port = portOf(network, mac.peers().front());
        if (port == 0) return state.SkipWithError("the phone's port was not found");

        {
            const Flood flood([port] { return connectTcp(port); });
            stall = std::max(stall, stallOf(flood));
            made = flood.made();
        }

        QElapsedTimer syncing;
        syncing.start();
        mac.sync(mac.peers().front());
        turnUntil([&] { return hasState(phone, SyncSessionState::Kind::approvalNeeded); });
        if (!hasState(phone, SyncSessionState::Kind::approvalNeeded))
            return state.SkipWithError("the device's hello did not get through");
        phone.session()->accept();
        turnUntil([&] { return mac.session()->isOver() && phone.session()->isOver(); });
        syncAfter = double(syncing.nsecsElapsed()) / 1e6;
        if (!hasState(phone, SyncSessionState::Kind::finished) || phone.session()->state().addedHere != 1)
            return state.SkipWithError("the sync after the flood did not finish");
        mac.stop();
        phone.stop();
        state.counters["timersLeft"] = double(clock.runningTimers());
    }
    state.counters["maxStallMs"] = stall;
    state.counters["connections"] = made;
    state.counters["syncAfterMs"] = syncAfter;
}
BENCHMARK(syncPortFlood)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void linkSocketFlood(benchmark::State& state) {
    double stall = 0;
    int made = 0;
    for (auto _ : state) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("links"));
        SingleInstance first;
        QByteArray received;
        QObject::connect(&first, &SingleInstance::linkReceived,
                         [&](const QByteArray& link) { received = link; });
        if (!first.listen(path)) return state.SkipWithError("could not listen on the link socket");

        {
            const Flood flood([name = path.toStdString()] { return connectLocal(name); });
            stall = std::max(stall, stallOf(flood));
            made = flood.made();
        }

        // A later start blocks while it hands over, as it does in a process of its own.
        std::atomic<bool> handedOver{false};
        std::atomic<bool> taken{false};
        std::thread start([&] {
            taken = SingleInstance::handOver(path, "pneumora://today") == SingleInstance::HandOver::taken;
            handedOver = true;
        });
        turnUntil([&] { return handedOver.load(); });
        start.join();
        if (!taken || received != "pneumora://today")
            return state.SkipWithError("the link was not handed over");
    }
    state.counters["maxStallMs"] = stall;
    state.counters["connections"] = made;
}
BENCHMARK(linkSocketFlood)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
