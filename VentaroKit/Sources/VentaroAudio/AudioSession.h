#pragma once

// The app's claim on the sound output and the events that break into it: another app or a call
// taking the output, and the output route changing (a headset plugged in, the default device
// switched). Signals are delivered on the main thread. QtAudioSession follows the desktop's
// outputs; ScriptedAudioSession is moved by tests.

#include <QObject>

namespace ventaro {

class AudioSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks for playback that mixes with other apps' sound. False when no output can be reached;
    // callers may go on regardless (speech and later starts may still work).
    virtual bool activate() = 0;

signals:
    void interruptionBegan();
    // shouldResume: the interrupting party says playback may go on.
    void interruptionEnded(bool shouldResume);
    // The output route changed; a running engine may have stopped.
    void outputChanged();
};

}  // namespace ventaro
