#pragma once

// The head of a comparison table: the columns' titles with the previous session's date, or, when
// the rows stack, one line naming that date.

#include <string>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "VentaroCore/Date.h"

namespace ventaro {

struct ComparisonHeader {
    Q_GADGET
    QML_VALUE_TYPE(comparisonHeader)
    Q_PROPERTY(QString nowTitle READ nowTitle CONSTANT)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString changeTitle READ changeTitle CONSTANT)
    Q_PROPERTY(QString stackedText MEMBER stackedText)

public:
    QString date;
    QString stackedText;  // "Now, then " and the date

    static QString nowTitle() { return QStringLiteral("Now"); }
    static QString changeTitle() { return QStringLiteral("Change"); }

    // The date with day, short month, hour and minute in the user's locale and time zone.
    static ComparisonHeader make(Date previousDate);
    // The same in the given locale ("en_US") and zone ("Europe/Berlin"); "–" for a date that
    // is not finite.
    static std::string dateText(Date date, const char* locale, std::string_view zoneName);

    friend bool operator==(const ComparisonHeader&, const ComparisonHeader&) = default;
};

}  // namespace ventaro
