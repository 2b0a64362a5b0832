#pragma once

// The pressure-tracking game's field, in the canvas's own pixels: the target line and its band
// from the last 6 s to 3 s ahead, the current time two thirds across, and the user's own pressure
// line with a dot at its newest point. Breath-in (negative) pressure is drawn above the middle.
// When both strengths are 0 there is no range to draw in: only the zero line (and the labels).

#include <deque>
#include <string>

#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/TrackingGame.h"
#include "VentaroSessions/TrackingGameController.h"

namespace ventaro {

struct TrackingCanvas {
    Q_GADGET
    QML_VALUE_TYPE(trackingCanvas)
    Q_PROPERTY(double zeroY MEMBER zeroY)
    Q_PROPERTY(QPolygonF band MEMBER band)
    Q_PROPERTY(QPolygonF target MEMBER target)
    Q_PROPERTY(QPolygonF user MEMBER user)
    Q_PROPERTY(QString userRole MEMBER userRole)
    Q_PROPERTY(bool hasDot MEMBER hasDot)
    Q_PROPERTY(QPointF dot MEMBER dot)
    Q_PROPERTY(QString spokenValue MEMBER spokenValue)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    using History = std::deque<TrackingGameController::Point>;

    static constexpr double past = 6;   // s shown before the game time
    static constexpr double ahead = 3;  // s shown after it
    static constexpr double sampleStep = 0.05;

    double zeroY = 0;
    QPolygonF band;    // closed: the lower edge forward, the upper edge back
    QPolygonF target;
    QPolygonF user;
    QString userRole = QStringLiteral("accent");  // green while in the band
    bool hasDot = false;
    QPointF dot;
    QString spokenValue;

    static QString accessibleName() { return QStringLiteral("Pressure tracking"); }

    static TrackingCanvas make(const TrackingGame& game, const History& history, double width, double height);
    static std::string spokenValueOf(const TrackingGame& game, const History& history);

    friend bool operator==(const TrackingCanvas&, const TrackingCanvas&) = default;
};

}  // namespace ventaro
