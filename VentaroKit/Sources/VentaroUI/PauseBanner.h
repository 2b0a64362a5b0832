#pragma once

// The banner that says why a running session stands still: paused by the user, trainer lost, or
// trainer back.

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroSessions/SessionPause.h"

namespace ventaro {

struct PauseBanner {
    Q_GADGET
    QML_VALUE_TYPE(pauseBanner)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool showsSpinner MEMBER showsSpinner)
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(QColor glyphColor MEMBER glyphColor)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QString accessibleText MEMBER accessibleText)

public:
    QString title;
    QString detail;  // a second line, only when paused by the user
    bool showsSpinner = false;  // in place of the symbol
    QString glyph;
    QColor glyphColor;
    QColor background;
    QString accessibleText;  // the lines read together

    static PauseBanner make(SessionPause reason);

    friend bool operator==(const PauseBanner&, const PauseBanner&) = default;
};

}  // namespace ventaro
