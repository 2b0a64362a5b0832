#include "VentaroBluetooth/UserDefaultsCorrectionStore.h"

#include <cmath>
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
    // Not kept: the next connection measures again, as with no entry.
    defaults_.trySet(key(trainer), factor);
}

void UserDefaultsCorrectionStore::remove(const QUuid& trainer) {
    // Not forgotten: the factor stays until the drift is measured again.
    defaults_.tryRemove(key(trainer));
}

}  // namespace ventaro
