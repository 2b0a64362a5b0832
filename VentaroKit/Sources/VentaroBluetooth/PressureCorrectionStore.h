#pragma once

// Where the trainer object keeps the drift factor measured once per trainer, so that later
// connections can start streaming at once. Keyed by the trainer's peripheral identifier.

#include <optional>

#include <QUuid>

namespace ventaro {

class PressureCorrectionStore {
public:
    virtual ~PressureCorrectionStore() = default;

    // The stored factor, or absent when none is stored or it cannot be read.
    virtual std::optional<double> correction(const QUuid& trainer) const = 0;
    // Replaces any earlier factor of that trainer.
    virtual void save(double factor, const QUuid& trainer) = 0;
    virtual void remove(const QUuid& trainer) = 0;
};

}  // namespace ventaro
