#pragma once

// The recording that goes on after an apnea hold: its progress while it runs, then how much was
// recorded, else nothing.

#include <optional>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

struct RecoveryRecordingView {
    Q_GADGET
    QML_VALUE_TYPE(recoveryRecordingView)
    Q_PROPERTY(bool recording MEMBER recording)
    Q_PROPERTY(bool recorded MEMBER recorded)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString leftText MEMBER leftText)
    Q_PROPERTY(QString recordedText MEMBER recordedText)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(QString recordingGlyph READ recordingGlyph CONSTANT)
    Q_PROPERTY(QString recordedGlyph READ recordedGlyph CONSTANT)

public:
    bool recording = false;
    bool recorded = false;
    double progress = 0;   // 0…1; 1 for a total that is not positive
    QString leftText;      // "0:43 left", seconds rounded up
    QString recordedText;  // "Recovery recorded, 1:00 after the hold"

    static QString title() { return QStringLiteral("Recording the recovery"); }
    static QString note();
    static QString recordingGlyph();
    static QString recordedGlyph();

    static RecoveryRecordingView make(std::optional<double> secondsLeft, std::optional<double> secondsRecorded,
                                      double total);

    friend bool operator==(const RecoveryRecordingView&, const RecoveryRecordingView&) = default;
};

}  // namespace ventaro
