#pragma once

// Plays one recorded line from a voice pack. Made by AudioServices::openRecording, which refuses
// a file that cannot be read. QtRecordedLinePlayer plays through Qt Multimedia;
// ScriptedRecordedLinePlayer finishes when the test says so.

#include <QObject>

namespace ventaro {

class RecordedLinePlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // 0…1.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual void play() = 0;
    // Stops at once; finished is not sent for a stopped line.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

signals:
    // The line played to its end (true) or could not be decoded or played (false). Sent on the
    // main thread, once per play.
    void finished(bool successfully);
};

}  // namespace ventaro
