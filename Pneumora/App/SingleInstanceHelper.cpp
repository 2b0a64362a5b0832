// A second process for the single-instance tests: hands its second argument to the instance
// listening on the socket named by its first. Exit code 0: handed over; 3: nobody listens; 4: the
// instance did not take it.
#include <QCoreApplication>

#include "Pneumora/App/SingleInstance.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) return 2;
    using HandOver = ventaro::SingleInstance::HandOver;
    switch (ventaro::SingleInstance::handOver(QString::fromLocal8Bit(argv[1]), argv[2])) {
    case HandOver::taken: return 0;
    case HandOver::noInstance: return 3;
    case HandOver::notTaken: return 4;
    }
    return 2;
}
