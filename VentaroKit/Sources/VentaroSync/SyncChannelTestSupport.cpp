#include "VentaroSync/SyncChannelTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace ventaro::test {

bool spinUntil(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10'000);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

void spinBriefly() {
    QDeadlineTimer deadline(100);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void ChannelLog::attach(SyncChannel& channel) {
    channel.onMessage = [this](const Bytes& payload) { messages.push_back(textOf(payload)); };
    channel.onClose = [this](const SyncChannel::CloseReason& reason) { closes.push_back(reason); };
}

std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

} // namespace ventaro::test
