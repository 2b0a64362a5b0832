#pragma once

// The colours behind the colour roles that view models name ("accent", "secondary", "quaternary",
// "green", "red", "orange", "pink", "blue", "teal", "gray", "indigo", "brown", "purple", "cyan"), readable on the light and the dark theme.

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class ColorRoles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The role's colour with the opacity (0…1) applied; an unknown role is the secondary colour.
    Q_INVOKABLE static QColor color(const QString& role, double opacity = 1);
};

}  // namespace ventaro
