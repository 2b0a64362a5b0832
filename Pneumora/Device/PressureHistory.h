#pragma once

// The live pressure chart of the device screen: the newest 200 readings the screen took, numbered
// from 1 in the order it took them, with an x range that first spans samples 0 to 199 and then
// scrolls with the newest sample at its right edge.

#include <deque>

#include <QList>
#include <QPointF>

#include "VentaroUI/ChartDomain.h"

namespace ventaro {

class PressureHistory {
public:
    static constexpr int capacity = 200;

    // One more reading (hPa).
    void take(double pressure);

    int counter() const { return counter_; }
    // (sample number, hPa), oldest first.
    QList<QPointF> points() const;
    ChartDomain xDomain() const;
    // The readings' range, widened a little so a flat line shows; not held to include zero.
    ChartDomain yDomain() const;

private:
    int counter_ = 0;
    std::deque<QPointF> points_;
};

}  // namespace ventaro
