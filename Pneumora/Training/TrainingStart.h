#pragma once

// A request to present a training session. Each request has its own identity, so asking twice
// for the same exercise gives two presentations.

#include <optional>

#include <QUuid>

#include "VentaroCore/Exercise.h"
#include "VentaroCore/PlanItem.h"

namespace ventaro {

struct TrainingStart {
    QUuid id;
    Exercise exercise;
    std::optional<PlanItem> item;  // present when the session comes from a program's plan

    // A request with a fresh identifier.
    static TrainingStart make(Exercise exercise, std::optional<PlanItem> item);
};

}  // namespace ventaro
