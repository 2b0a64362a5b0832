#pragma once

// The sound of an apnea test screen: its cue driver runs while the screen shows, for the screen's
// current controller, with the profile's sound settings.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "VentaroSessions/ApneaCueDriver.h"
#include "VentaroUI/SessionAudioBinding.h"

namespace ventaro {

class ApneaAudioBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen with its controller.")

public:
    ApneaAudioBinding(ProfileStore& profile, CueDriverContext context, ApneaTestController& controller,
                      SessionCueCallback onEvent, QObject* parent = nullptr)
        : QObject(parent), binding_(profile, std::move(context), controller, std::move(onEvent)) {}

    Q_INVOKABLE void shown() { binding_.shown(); }
    Q_INVOKABLE void hidden() { binding_.hidden(); }
    void setController(ApneaTestController& controller) { binding_.setController(controller); }
    void setOnEvent(SessionCueCallback onEvent) { binding_.setOnEvent(std::move(onEvent)); }
    ApneaCueDriver* driver() const { return binding_.driver(); }

private:
    SessionAudioBinding<ApneaCueDriver, ApneaTestController, CueDriverContext> binding_;
};

}  // namespace ventaro
