#pragma once

// The follow-the-line display: the target line of the exercise's timed phases scrolling past the
// current time in the middle, the part already passed faded, and the user's normalised breathing
// pressure as a line ending in a dot, green while it is on the line. Times in ms on the pacer's
// clock; values normalised, breath in upwards.

#include <vector>

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/BreathPacer.h"
#include "VentaroCore/FollowTheLine.h"
#include "VentaroSessions/LiveTrace.h"
#include "VentaroUI/ChartDomain.h"

namespace ventaro {

struct FollowTheLineDisplay {
    Q_GADGET
    QML_VALUE_TYPE(followTheLineDisplay)
    Q_PROPERTY(QList<QPointF> pastPath MEMBER pastPath)
    Q_PROPERTY(QList<QPointF> comingPath MEMBER comingPath)
    Q_PROPERTY(QList<QPointF> userPath MEMBER userPath)
    Q_PROPERTY(ventaro::ChartDomain xDomain MEMBER xDomain)
    Q_PROPERTY(ventaro::ChartDomain yDomain MEMBER yDomain)
    Q_PROPERTY(double now MEMBER now)
    Q_PROPERTY(bool hasUser MEMBER hasUser)
    Q_PROPERTY(double userNow MEMBER userNow)
    Q_PROPERTY(bool onLine MEMBER onLine)
    Q_PROPERTY(QColor userColor MEMBER userColor)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString topLabel READ topLabel CONSTANT)
    Q_PROPERTY(QString bottomLabel READ bottomLabel CONSTANT)

public:
    static constexpr double defaultHalfWindow = 5000;  // ms

    QList<QPointF> pastPath;    // (ms, target) up to now
    QList<QPointF> comingPath;  // from now on
    QList<QPointF> userPath;    // (ms, normalised pressure held in the range)
    ChartDomain xDomain;        // now ± half the window
    ChartDomain yDomain;        // ± the range R
    double now = 0;
    bool hasUser = false;
    double userNow = 0;  // held in the range, where the dot sits
    bool onLine = false;
    QColor userColor;
    QString spokenValue;

    static QString accessibleName() { return QStringLiteral("Follow the line"); }
    static QString topLabel() { return QStringLiteral("Breath in"); }
    static QString bottomLabel() { return QStringLiteral("Breath out"); }

    // The least height for labels of the given line height: the two labels in their margins at the
    // top and bottom, and between them room of four lines for the line to rise and fall in.
    Q_INVOKABLE double leastHeight(double labelHeight) const;
    static constexpr double labelMargin = 6;

    static FollowTheLineDisplay make(const FollowTheLine& line, const BreathPacer& pacer, const LiveTrace& trace,
                                     double halfWindow = defaultHalfWindow);

    // 1.5 × the line's scale, at least 0.4.
    static double range(double scale);
    // The times the line is drawn through: every knot, the window's ends and now, inside the
    // window, ascending, each once.
    static std::vector<double> sampleTimes(const std::vector<FollowTheLine::Knot>& knots, double now, double halfWindow);
    // "<spoken pressure>, target 50 percent of your breath-out strength, on the line"
    static std::string spokenValueOf(double pressure, double target, bool onLine);

    friend bool operator==(const FollowTheLineDisplay&, const FollowTheLineDisplay&) = default;
};

}  // namespace ventaro
