/*
 * Each opening goes through open, which ties the new builder's dismiss request to hiding the sheet
 * and then swaps it in for the last one; duplicate gets there with a setup's base exercise and
 * does nothing on null.
 */
#include "Pneumora/Builder/CustomExerciseBuilderHost.h"

#include "Pneumora/Training/TrainingSetupModel.h"

namespace ventaro {

CustomExerciseBuilderHost::CustomExerciseBuilderHost(BuilderServices services, QObject* parent)
    : QObject(parent), services_(services) {}

CustomExerciseBuilderHost::~CustomExerciseBuilderHost() = default;

void CustomExerciseBuilderHost::open(std::optional<Exercise> exercise) {
    auto opened = std::make_unique<CustomExerciseBuilder>(services_, std::move(exercise));
    connect(opened.get(), &CustomExerciseBuilder::dismissRequested, this, [this] {
        shown_ = false;
        emit changed();
    });
    // The one shown so far goes once nothing reads it any more.
    if (builder_) builder_.release()->deleteLater();
    builder_ = std::move(opened);
    shown_ = true;
    // Sent last, so that QML rereads builder and shown in their new state.
    emit changed();
}

void CustomExerciseBuilderHost::duplicate(TrainingSetupModel* setup) {
    if (setup) open(setup->baseExercise());
}

}  // namespace ventaro
