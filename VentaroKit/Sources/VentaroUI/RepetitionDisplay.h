#pragma once

// The circular repetition display: a ring of one dot per repetition of the current pattern around
// a disc that fills with the breath work of the current repetition, with a counter and the work
// in joules. Work is counted from the trace time at which the current phase began.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/BreathPacer.h"
#include "VentaroSessions/LiveTrace.h"

namespace ventaro {

struct RepetitionDisplay {
    Q_GADGET
    QML_VALUE_TYPE(repetitionDisplay)
    Q_PROPERTY(QVariantList dots MEMBER dots)
    Q_PROPERTY(double dotDiameter MEMBER dotDiameter)
    Q_PROPERTY(double ringDiameter MEMBER ringDiameter)
    Q_PROPERTY(double discDiameter MEMBER discDiameter)
    Q_PROPERTY(QColor discColor MEMBER discColor)
    Q_PROPERTY(QColor discFill MEMBER discFill)
    Q_PROPERTY(QString counterText MEMBER counterText)
    Q_PROPERTY(QString workText MEMBER workText)
    Q_PROPERTY(QString spokenWork MEMBER spokenWork)
    Q_PROPERTY(QString accessibleText MEMBER accessibleText)

public:
    static constexpr double leadInShare = 0.5;  // of the target, for the phases before the scored one
    static constexpr std::int64_t mostDots = 60;

    // Maps with "x" and "y" (the dot's centre from the ring's centre), "filled" and "current".
    QVariantList dots;
    double dotDiameter = 0;   // with the ring, so that even the most dots keep apart
    double ringDiameter = 0;  // the dashed target outline
    double discDiameter = 0;
    QColor discColor;
    QColor discFill;  // the disc colour at a quarter
    QString counterText;  // "Repetition 3 of 8"; empty without progress
    QString workText;     // "Work 1.2 J of 3.4 J"; empty without a pattern
    QString spokenWork;   // "Work 1.2 of 3.4 joules"
    QString accessibleText;

    // size: the side of the square that holds the ring. segmentStart: session seconds at which the
    // current phase began.
    static RepetitionDisplay make(const BreathPacer& pacer, const LiveTrace& trace, double segmentStart, double size);

    // The first phase with an intensity, else (with a work target) the first breath in, else the
    // last phase; 0 for a pattern of no phase.
    static std::size_t scoredSegmentIndex(const std::vector<Exercise::Segment>& segments, const Exercise& exercise);
    // The joules a phase aims at, from the work target or the phase's intensity (else half) and
    // the user's strength in the phase's direction and vital capacity.
    static double targetWork(const Exercise::Segment& segment, const Exercise& exercise, TrainingLevel level,
                             const LungState& lung);
    // The disc's scale (0.35…1) and the share of its target done, held in 0…1.
    static double fillShare(double done, double target, bool scored);
    static double discScale(double share, bool scored);

    friend bool operator==(const RepetitionDisplay&, const RepetitionDisplay&) = default;
};

}  // namespace ventaro
