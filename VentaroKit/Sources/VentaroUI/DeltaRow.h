#pragma once

// One compared figure of a finished session beside the previous session's: the two values as the
// caller formatted them, and the change with its arrow, colour and judgement.

#include <string>
#include <string_view>

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/MetricDelta.h"

namespace ventaro {

struct DeltaRow {
    Q_GADGET
    QML_VALUE_TYPE(deltaRow)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString current MEMBER current)
    Q_PROPERTY(QString previous MEMBER previous)
    Q_PROPERTY(QString changeText MEMBER changeText)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString spokenChange MEMBER spokenChange)
    Q_PROPERTY(QString spokenCurrent MEMBER spokenCurrent)
    Q_PROPERTY(QString spokenPrevious MEMBER spokenPrevious)

public:
    QString label;
    QString current;
    QString previous;
    QString changeText;  // "same" when unchanged, else the caller's change
    QString symbol;      // the symbol's name; empty when the change cannot be judged
    QString glyph;
    QColor color;
    QString spokenChange;
    QString spokenCurrent;   // "now, " and the current value
    QString spokenPrevious;  // "last time, " and the previous value

    // A change within the tolerance is unchanged whatever judged says; judged false shows a change
    // neutral. A difference that is not finite is shown neutral, with the caller's text and no
    // arrow.
    static DeltaRow make(const QString& label, const QString& current, const QString& previous,
                         const MetricDelta& delta, const QString& change, bool judged = true);

    // "+" and the number in the printf-style format when it is above 0, else the formatted number
    // alone (a negative one keeps the format's minus). "–" for a value that is not finite or a
    // format that does not take one number.
    static std::string signedChange(double value, std::string_view format);

    friend bool operator==(const DeltaRow&, const DeltaRow&) = default;
};

}  // namespace ventaro
