#pragma once

// The app's exercise builder sheet: a fresh builder for every opening (new, edit or copy) while
// the sheet shows, over the tabs and over a training flow alike. The last builder stays until the
// next opening replaces it, so the closing sheet never reads a missing one. Main thread only.

#include <memory>
#include <optional>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Pneumora/Builder/CustomExerciseBuilder.h"

namespace ventaro {

class TrainingSetupModel;

class CustomExerciseBuilderHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one, made at start-up.")
    Q_PROPERTY(ventaro::CustomExerciseBuilder* builder READ builder NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_MOC_INCLUDE("Pneumora/Training/TrainingSetupModel.h")

public:
    explicit CustomExerciseBuilderHost(BuilderServices services, QObject* parent = nullptr);
    ~CustomExerciseBuilderHost() override;

    CustomExerciseBuilder* builder() const { return builder_.get(); }
    bool shown() const { return shown_; }

    // The exercise to edit or copy; none for a new one.
    void open(std::optional<Exercise> exercise);
    Q_INVOKABLE void openNew() { open(std::nullopt); }
    // The exercise the setup form sets up, as it is without personalising.
    Q_INVOKABLE void duplicate(ventaro::TrainingSetupModel* setup);

signals:
    void changed();

private:
    BuilderServices services_;
    std::unique_ptr<CustomExerciseBuilder> builder_;
    bool shown_ = false;
};

}  // namespace ventaro
