#pragma once

// The audio session of a desktop: nothing takes the output away, so there are no interruptions;
// a change of the available or default outputs is a route change.

#include "VentaroAudio/AudioSession.h"

class QMediaDevices;

namespace ventaro {

class QtAudioSession final : public AudioSession {
public:
    explicit QtAudioSession(QObject* parent = nullptr);

    bool activate() override;

private:
    QMediaDevices* devices_;
};

}  // namespace ventaro
