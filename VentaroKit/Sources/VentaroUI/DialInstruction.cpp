/*
 * Builds the two dial boxes as QML-readable maps, both through one helper so that their keys stay
 * alike.
 */
#include "VentaroUI/DialInstruction.h"

#include <QVariantMap>

namespace ventaro::DialInstruction {
namespace {

// An inhale value of "3" gives the accessible text "Breath-in dial, 3".
QVariantMap box(const QString& title, const std::string& value) {
    const QString text = QString::fromStdString(value);
    return {{QStringLiteral("title"), title},
            {QStringLiteral("value"), text},
            {QStringLiteral("accessibleText"), title + QStringLiteral(", ") + text}};
}

}  // namespace

QVariantList boxes(const DialSetting& dial) {
    return {box(QStringLiteral("Breath-in dial"), dial.inhale), box(QStringLiteral("Breath-out dial"), dial.exhale)};
}

}  // namespace ventaro::DialInstruction
