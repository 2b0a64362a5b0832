#pragma once

// The font for numbers that change in place or stand in columns, so that their digits do not
// jostle: the app's font when its ten digits are equally wide, else the system's fixed-width
// font. Qt 6.4 cannot ask a font for its tabular figures.

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class DigitFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    using QObject::QObject;

    // For the application's font.
    static QString family();
    static QString familyFor(const QFont& font);
    static bool hasEqualDigits(const QFont& font);
};

}  // namespace ventaro
