#pragma once

// The range of values along one axis of a chart, and where a value falls on that axis.

#include <QtQml/qqmlregistration.h>
#include <QMetaType>

namespace ventaro {

struct ChartDomain {
    Q_GADGET
    QML_VALUE_TYPE(chartDomain)
    Q_PROPERTY(double lower MEMBER lower)
    Q_PROPERTY(double upper MEMBER upper)

public:
    double lower = 0;
    double upper = 1;

    // The distance of value from the lower end along an axis of the given length; NaN when the
    // value or the domain is not finite. A domain without width puts every value at its start.
    double offset(double value, double length) const;

    friend bool operator==(const ChartDomain&, const ChartDomain&) = default;
};

}  // namespace ventaro

Q_DECLARE_METATYPE(ventaro::ChartDomain)
