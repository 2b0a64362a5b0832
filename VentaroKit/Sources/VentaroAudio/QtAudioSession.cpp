/*
 * Passes Qt's output changes on as the session's outputChanged, and counts activation as
 * successful when a default output exists.
 */
#include "VentaroAudio/QtAudioSession.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace ventaro {

QtAudioSession::QtAudioSession(QObject* parent)
    : AudioSession(parent), devices_(new QMediaDevices(this)) {
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, &AudioSession::outputChanged);
}

bool QtAudioSession::activate() { return !QMediaDevices::defaultAudioOutput().isNull(); }

}  // namespace ventaro
