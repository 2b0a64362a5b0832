#pragma once

// The rows of the More tab: two groups, the tests and games first, then the trainer and the
// profile. Each row opens its screen on the More tab's own stack.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class MoreMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    // A list per group of maps with "title", "icon" and "screen" (the screen's component name).
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)

public:
    using QObject::QObject;

    static QString title() { return QStringLiteral("More"); }
    static QVariantList sections();
};

}  // namespace ventaro
