#pragma once

// The full-window container of one training session: the setup form until a started controller
// arrives, then the player for it until the flow closes. Closing stops the controller, ends every
// Live Activity and asks to be dismissed; when the flow goes away for any reason with a session,
// it stops it and ends the Live Activities too. The result shown at the end lives with the flow,
// so that it is saved once however often its screen is made. Main thread only.

#include <memory>
#include <optional>

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "Pneumora/Training/TrainingServices.h"
#include "Pneumora/Training/TrainingSetupModel.h"
#include "Pneumora/Training/TrainingStart.h"

namespace ventaro {

class TrainingPlayerModel;
class TrainingResultModel;

class TrainingFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for each training request.")
    Q_PROPERTY(ventaro::TrainingSetupModel* setup READ setup CONSTANT)
    Q_PROPERTY(bool hasController READ hasController NOTIFY controllerChanged)
    // Present from the first controller on.
    Q_PROPERTY(ventaro::TrainingPlayerModel* player READ player NOTIFY controllerChanged)
    // The result the player shows at the end; its screen gives it the controller.
    Q_PROPERTY(ventaro::TrainingResultModel* result READ result CONSTANT)
    Q_MOC_INCLUDE("Pneumora/Training/TrainingPlayerModel.h")
    Q_MOC_INCLUDE("Pneumora/Training/TrainingResultModel.h")

public:
    TrainingFlow(TrainingServices& services, const TrainingStart& request, QObject* parent = nullptr);
    ~TrainingFlow() override;

    TrainingSetupModel* setup() const { return setup_.get(); }
    TrainingController* controller() const { return controller_.get(); }
    bool hasController() const { return controller_ != nullptr; }
    TrainingPlayerModel* player() const { return player_.get(); }
    TrainingResultModel* result() const { return result_.get(); }

    // Takes the started controller of the form, or of the player's restart.
    void present(std::unique_ptr<TrainingController> controller);
    // The player's way out: stop, end the Live Activities, dismiss.
    Q_INVOKABLE void close();
    // The form's "Close": nothing runs yet, so it only dismisses.
    Q_INVOKABLE void cancel() { emit dismissRequested(); }
    // The flow left the screen.
    void disappear();

signals:
    void controllerChanged();
    void dismissRequested();

private:
    TrainingServices& services_;
    std::unique_ptr<TrainingSetupModel> setup_;
    std::unique_ptr<TrainingController> controller_;
    std::unique_ptr<TrainingPlayerModel> player_;
    std::unique_ptr<TrainingResultModel> result_;
};

}  // namespace ventaro
