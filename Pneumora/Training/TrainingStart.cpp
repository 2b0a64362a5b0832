/*
 * Takes both arguments by value and moves them in beside a new UUID.
 */
#include "Pneumora/Training/TrainingStart.h"

namespace ventaro {

TrainingStart TrainingStart::make(Exercise exercise, std::optional<PlanItem> item) {
    return {QUuid::createUuid(), std::move(exercise), std::move(item)};
}

}  // namespace ventaro
