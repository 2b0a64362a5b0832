#include "VentaroPlatform/EventLoopTestSupport.h"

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
    // Enough turns for a short exchange of posted work to run out, however slow the machine.
    QDeadlineTimer deadline(100);
    for (int turn = 0; turn < 20 || !deadline.hasExpired(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace ventaro::test
