#pragma once

// Drift factors kept in a defaults suite (the app uses the standard suite), one number per
// trainer under "pressureCorrection." and the identifier in upper case. No cache: every call goes
// to the suite. Nothing here fails: an entry that cannot be read or kept simply counts as absent,
// and the trainer then measures its drift again.

#include "VentaroBluetooth/PressureCorrectionStore.h"
#include "VentaroPlatform/Defaults.h"

namespace ventaro {

class UserDefaultsCorrectionStore final : public PressureCorrectionStore {
public:
    explicit UserDefaultsCorrectionStore(Defaults& defaults) : defaults_(defaults) {}

    std::optional<double> correction(const QUuid& trainer) const override;
    void save(double factor, const QUuid& trainer) override;
    void remove(const QUuid& trainer) override;

private:
    Defaults& defaults_;
};

}  // namespace ventaro
