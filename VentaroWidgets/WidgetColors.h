#pragma once

// The widget's named colours: the phase colours of the Live Activity, the streak's orange and the
// secondary text colour, the app's accent.

#include <QColor>
#include <QString>

namespace ventaro::WidgetColors {

// A name this table lacks gives the secondary colour.
QColor color(const QString& name);

}  // namespace ventaro::WidgetColors
