#pragma once

// The sound of a training screen: its cue driver runs while the screen shows, for the screen's
// current controller, with the profile's sound settings.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "VentaroSessions/TrainingCueDriver.h"
#include "VentaroUI/SessionAudioBinding.h"

namespace ventaro {

class TrainingAudioBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen with its controller.")

public:
    TrainingAudioBinding(ProfileStore& profile, CueDriverContext context, TrainingController& controller,
                         SessionCueCallback onEvent, QObject* parent = nullptr)
        : QObject(parent), binding_(profile, std::move(context), controller, std::move(onEvent)) {}

    Q_INVOKABLE void shown() { binding_.shown(); }
    Q_INVOKABLE void hidden() { binding_.hidden(); }
    void setController(TrainingController& controller) { binding_.setController(controller); }
    void setOnEvent(SessionCueCallback onEvent) { binding_.setOnEvent(std::move(onEvent)); }
    TrainingCueDriver* driver() const { return binding_.driver(); }

private:
    SessionAudioBinding<TrainingCueDriver, TrainingController, CueDriverContext> binding_;
};

}  // namespace ventaro
