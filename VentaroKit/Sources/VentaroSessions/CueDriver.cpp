/*
 * Hands settings on to the audio while there is one, and sends events through a callback that may
 * stop or release the driver.
 */
#include "VentaroSessions/CueDriver.h"

#include <utility>

#include <QPointer>

namespace ventaro {

CueDriver::CueDriver(CueDriverContext context, AudioSettings settings, SessionCueCallback onEvent, QObject* parent)
    : QObject(parent),
      context_(std::move(context)),
      settings_(std::move(settings)),
      onEvent_(std::move(onEvent)) {}

CueDriver::~CueDriver() = default;

void CueDriver::setSettings(AudioSettings settings) {
    settings_ = std::move(settings);
    if (audio_) audio_->setSettings(settings_);
}

SessionAudio& CueDriver::makeAudio() {
    audio_ = std::make_unique<SessionAudio>(context_.audio, context_.clock, context_.voices, settings_);
    return *audio_;
}

bool CueDriver::send(const SessionCueEvent& event) {
    const QPointer<CueDriver> alive(this);
    // A copy: the callback may replace itself, stop the driver or release it.
    if (const SessionCueCallback callback = onEvent_) callback(event);
    // The pointer is tested first: it is null once the callback has deleted the driver, and
    // active_ must not be read then.
    return alive && active_;
}

}  // namespace ventaro
