/*
 * Builds the History tab's models when the services arrive and rebuilds them when they change.
 */
#include "Pneumora/History/HistoryScreenModel.h"

namespace ventaro {

HistoryScreenModel::HistoryScreenModel(QObject* parent) : QObject(parent) {}

void HistoryScreenModel::setServices(ScreenServices* services) {
    if (services_ == services) return;
    services_ = services;
    // The rows go first because they hold references to the two lists. Each pointer is null before
    // its object is deleted.
    delete std::exchange(rows_, nullptr);
    delete std::exchange(lungTests_, nullptr);
    delete std::exchange(sessions_, nullptr);
    delete std::exchange(transfer_, nullptr);
    if (services != nullptr) {
        lungTests_ = new LungTestListModel(services->history(), this);
        sessions_ = new SessionListModel(services->history(), &services->sharing(), this);
        rows_ = new HistoryRowsModel(*lungTests_, *sessions_, this);
        transfer_ = new HistoryTransfer(services->history(), &services->sharing(), services->standardDefaults(), this);
    }
    // Sent last, so that listeners find the complete new set, or nulls.
    emit servicesChanged();
}

}  // namespace ventaro
