/*
 * Hands the rows of ExpectedValues::rows to QML as maps, with the spoken forms added. Nothing is
 * cached: each read of rows() asks the clock again, while changed() is sent only when setProfile
 * gets a different profile.
 */
#include "VentaroUI/ExpectedValuesGridModel.h"

#include <QVariantMap>

namespace ventaro {

// The clock is held by reference and must outlive the model; the measured values and the profile
// are the model's own.
ExpectedValuesGridModel::ExpectedValuesGridModel(MeasuredLungValues measured, UserProfile profile, const Clock& clock,
                                                 QObject* parent)
    : QObject(parent), measured_(measured), profile_(std::move(profile)), clock_(clock) {}

QVariantList ExpectedValuesGridModel::rows() const {
    QVariantList rows;
    for (const ExpectedValueRow& row : ExpectedValues::rows(measured_, profile_, clock_.now())) {
        const QString measured = QString::fromStdString(row.measured);
        const QString expected = QString::fromStdString(row.expected);
        rows.append(QVariantMap{{QStringLiteral("label"), QString::fromStdString(row.label)},
                                {QStringLiteral("measured"), measured},
                                {QStringLiteral("expected"), expected},
                                {QStringLiteral("expectedLine"), QStringLiteral("Expected ") + expected},
                                {QStringLiteral("measuredSpoken"), QStringLiteral("you, ") + measured},
                                {QStringLiteral("expectedSpoken"), QStringLiteral("expected, ") + expected}});
    }
    return rows;
}

void ExpectedValuesGridModel::setProfile(UserProfile profile) {
    if (profile_ == profile) return;
    // Stored before the signal, because a binding may call rows() again while changed() is being
    // emitted.
    profile_ = std::move(profile);
    emit changed();
}

}  // namespace ventaro
