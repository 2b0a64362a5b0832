#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace ventaro {
namespace {

// The identifier as the platform prints UUIDs, so every run of the app finds the same entry.
std::string key(const QUuid& trainer) {
    return "pressureCorrection." + trainer.toString(QUuid::WithoutBraces).toUpper().toStdString();
}

}  // namespace

std::optional<double> UserDefaultsCorrectionStore::correction(const QUuid& trainer) const {
    return defaults_.number(key(trainer));
}

void UserDefaultsCorrectionStore::save(double factor, const QUuid& trainer) {
    // A factor that is not a finite number cannot correct anything and cannot be stored; dropping
    // the earlier one makes the next connection measure again.
    if (!std::isfinite(factor)) {
        remove(trainer);
        return;
    }
    try {
        defaults_.set(key(trainer), factor);
    } catch (const std::runtime_error&) {
        // Not kept: the next connection measures again, as with no entry.
    }
}

void UserDefaultsCorrectionStore::remove(const QUuid& trainer) {
    try {
        defaults_.remove(key(trainer));
    } catch (const std::runtime_error&) {
        // The factor stays; it is replaced when the drift is measured again.
    }
}

}  // namespace ventaro
